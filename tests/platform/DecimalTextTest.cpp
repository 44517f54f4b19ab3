// The numbers of replay scripts and recordings: written short, read back the
// same, and read strictly.
#include "platform/core/DecimalText.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalTextTest, NumbersAreWrittenShortAndReadBackTheSame) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0, "0"},      {300, "300"},        {512.5f, "512.5"},    {-0.25f, "-0.25"},
        {0.1f, "0.1"}, {1023.9f, "1023.9"}, {1e-7f, "0.0000001"}, {3e38f, "3.00000001e+38"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::DecimalText(c.value), c.text);
        // Starts at -1, which is no case's value, so a call that returned true without storing a
        // number would fail the comparison below.
        float read = -1;
        ASSERT_TRUE(platform::ReadDecimal(platform::DecimalText(c.value), read)) << c.text;
        EXPECT_EQ(read, c.value) << c.text;
    }
}

TEST(DecimalTextTest, OnlyAWholeNumberIsRead) {
    // Each text holds a number with something extra, or no number at all, except 1e99: that one is
    // well formed but beyond a float's largest value, about 3.4e38.
    for (const char* text : {"", " 1", "1 ", "+1", "0x10", "1.5px", "1e99", "--1", "."}) {
        float read = 7;
        EXPECT_FALSE(platform::ReadDecimal(text, read)) << '"' << text << '"';
        EXPECT_EQ(read, 7) << "left as it was";
    }
}

}  // namespace
