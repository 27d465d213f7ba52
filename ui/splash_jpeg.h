// Decoding of the splash picture with libjpeg's classic API.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// The picture in `data` as an RGB image, or nothing when libjpeg reports it as
// damaged in any way, a warning included, or larger than 4096 x 4096 pixels.
// Never ends the process.
std::optional<QImage> DecodeJpeg(const QByteArray& data);

// The splash picture embedded in the program.
QByteArray SplashJpegData();
