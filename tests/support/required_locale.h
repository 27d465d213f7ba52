// The check that a test run named for a locale really runs under it. ctest sets
// SOLVIRA_REQUIRE_LOCALE on the Danish runs: without that locale on the machine,
// setlocale(LC_ALL, "") fails and leaves C, and the run would pass as a second C run.
#pragma once

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

// Why the locale in effect is not the one SOLVIRA_REQUIRE_LOCALE names, with a
// decimal comma; empty when it is, or when no locale is required. Call it after
// the locale has been taken from the environment.
inline std::string RequiredLocaleProblem() {
    const char* const required = std::getenv("SOLVIRA_REQUIRE_LOCALE");
    if (required == nullptr) return {};
    const char* const current = std::setlocale(LC_ALL, nullptr);
    if (current == nullptr || std::strcmp(current, required) != 0)
        return std::string("this run needs the locale ") + required + " but runs under " +
               (current ? current : "an unknown locale") +
               ": the machine lacks it (bash scripts/install-deps.sh generates it)";
    const char* const point = std::localeconv()->decimal_point;
    if (std::strcmp(point, ",") != 0)
        return std::string("this run needs a decimal comma, but the locale ") + required +
               " has the decimal point \"" + point + "\"";
    return {};
}
