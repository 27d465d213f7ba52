// What every fuzz target checks beyond the sanitizers: a failed check prints
// what broke and aborts, which libFuzzer reports as a crash with its input.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

inline void Require(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

// "nan" or "inf" in any case: a non-finite number written as text.
inline bool ShowsNonFinite(const std::string& text) {
    auto lower = [&](std::size_t i) { return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))); };
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const char a = lower(i), b = lower(i + 1), c = lower(i + 2);
        if ((a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f')) return true;
    }
    return false;
}

inline void RequireFinite(const std::string& text, const std::string& where) {
    Require(!ShowsNonFinite(text), where + " shows a non-finite number: '" + text + "'");
}
