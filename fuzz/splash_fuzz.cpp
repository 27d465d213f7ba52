// The splash decoder on any bytes: it refuses or returns a picture it can hold.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "fuzz/checks.h"
#include "ui/splash_jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QImage> picture = DecodeJpeg(bytes);
    if (picture) {
        Require(!picture->isNull(), "a decoded picture is not empty");
        Require(picture->width() <= 4096 && picture->height() <= 4096,
                "a decoded picture is at most 4096 x 4096");
    }
    return 0;
}
