#include "desktop/window/message_box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace morvo::test {
namespace {

struct Case {
    const char32_t* text;
    bool japanese;
    float width;
    std::vector<std::u32string> lines;
};

// Every character as wide as every other, so that a line of the width holds that many.
float Even(char32_t) { return 1; }

// English breaks at spaces, and a word too long for any line, as a path, after a slash; Japanese between any two
// characters, but where that would begin a line with a closing mark or tear a word of Latin letters.
TEST(MessageBoxTest, TheBoxBreaksItsLinesAsTheyAreRead) {
    const Case cases[] = {
        {U"aaa bbb ccc", false, 10, {U"aaa bbb", U"ccc"}},
        {U"aaa\n\nbbb", false, 10, {U"aaa", U"", U"bbb"}},
        {U"in /home/player/.local/x.", false, 10, {U"in /home/", U"player/", U".local/x."}},
        {U"a /b/c d", false, 10, {U"a /b/c d"}},
        {U"a /b/cccc/d", false, 8, {U"a /b/", U"cccc/d"}},
        {U"aaaaaaaaaaaa", false, 5, {U"aaaaa", U"aaaaa", U"aa"}},
        {U"あいうえお。かき", true, 6, {U"あいうえお。", U"かき"}},
        {U"あいうえお。かき", true, 5, {U"あいうえ", U"お。かき"}},
        {U"あいう「えお", true, 4, {U"あいう", U"「えお"}},
        {U"あいうabcdefえお", true, 6, {U"あいう", U"abcdef", U"えお"}},
        {U"パス/home/player/xyzが", true, 8, {U"パス/home/", U"player/", U"xyzが"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        EXPECT_EQ(desktop::BreakMessage(test.text, test.japanese, test.width, Even), test.lines) << "case " << i;
    }
}

}  // namespace
}  // namespace morvo::test
