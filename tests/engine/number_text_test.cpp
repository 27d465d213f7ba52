#include "engine/number_text.h"

#include <gtest/gtest.h>

TEST(RealToText, Smoke) {
    EXPECT_EQ(RealToText(2.5L, 18, 2), std::string(14, ' ') + "2.50");
}
