// What every fuzz target checks beyond the sanitizers: a failed check prints
// what broke and aborts, which libFuzzer reports as a crash with its input.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool ok, const std::string& what) {
    if (!ok) Fail(what);
}

// "nan" or "inf" in any case: a non-finite number written as text. Both hold
// an n, which most lines of numbers lack, so the search starts from the n's.
inline bool ShowsNonFinite(const std::string& text) {
    auto at = [&](std::size_t i, char lower) {
        return i < text.size() && std::tolower(static_cast<unsigned char>(text[i])) == lower;
    };
    for (std::size_t n = text.find_first_of("nN"); n != std::string::npos;
         n = text.find_first_of("nN", n + 1)) {
        if ((at(n + 1, 'a') && at(n + 2, 'n')) || (n > 0 && at(n - 1, 'i') && at(n + 1, 'f')))
            return true;
    }
    return false;
}

inline void RequireFinite(const std::string& text, const std::string& where) {
    // Checked before the message is formed: this runs on every line of every table.
    if (ShowsNonFinite(text)) Fail(where + " shows a non-finite number: '" + text + "'");
}
