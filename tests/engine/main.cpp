#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    // Take the locale from the environment, as a Qt program does at start.
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
