/*
 * Table-driven checks of two text helpers: IsFilled, where a single space or tab counts as empty
 * but two spaces do not, and space stripping, whose in-place and returning forms must agree on
 * each case.
 */
#include "engine/numbers/text_util.h"

#include <gtest/gtest.h>

namespace {

TEST(IsFilled, ComparesWithOneBlankByteByByte) {
    struct Case {
        const char* text;
        bool filled;
    };
    for (const Case& c :
         {Case{"", false}, Case{" ", false}, Case{"\t", false}, Case{"  ", true}, Case{" 1", true},
          Case{"0", true}, Case{",", true}, Case{"\xc3\xb8", true}}) {
        EXPECT_EQ(IsFilled(c.text), c.filled) << '"' << c.text << '"';
    }
}

TEST(StripLeadingSpaces, RemovesOnlyLeadingBlanks) {
    struct Case {
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{"      12.50", "12.50"}, Case{"", ""}, Case{"    ", ""},
                          Case{" \t 3", "\t 3"}, Case{"-0.00 ", "-0.00 "}}) {
        // A tab ends the stripping: from blank, tab, blank, 3 only the first blank goes.
        std::string s = c.before;
        StripLeadingSpaces(s);
        EXPECT_EQ(s, c.after) << '"' << c.before << '"';
        EXPECT_EQ(WithoutLeadingSpaces(c.before), c.after);
    }
}

}  // namespace
