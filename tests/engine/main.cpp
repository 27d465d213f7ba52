#include <gtest/gtest.h>

#include <clocale>
#include <iostream>

#include "tests/support/required_locale.h"

int main(int argc, char** argv) {
    // Take the locale from the environment, as a Qt program does at start.
    std::setlocale(LC_ALL, "");
    if (const std::string problem = RequiredLocaleProblem(); !problem.empty()) {
        std::cerr << "FAIL: " << problem << '\n';
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
