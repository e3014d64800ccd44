/*
 * Pins how text is decoded, split, filled in, formatted, parsed and made fit for a terminal. Each
 * test calls free-standing functions with literal input and compares the whole result, so a change
 * in a single character shows. Several tests list what is refused beside what is accepted, and the
 * kind of exception is part of what they check.
 */
#include "core/math/fixed_float.h"
#include "core/math/numbers.h"
#include "core/text/printable_text.h"
#include "core/text/string_util.h"
#include "core/text/url_coding.h"

namespace morvo {
namespace {

using Texts = Array<String>;

// Bytes that are valid UTF-8 are never tried as Shift-JIS, even when they hold U+FFFD itself, and
// a leading byte order mark is dropped. In 0x41 0x82 the last byte cannot stand there in UTF-8, so
// the text is read as Shift-JIS, where it is half a character and becomes U+FFFD.
TEST(StoredText, IsReadAsUtf8WhenValidAndElseAsShiftJis) {
    const std::pair<Bytes, String> cases[] = {
        {{}, u""},
        {{0xEF, 0xBB, 0xBF, 0x41}, u"A"},
        {{0xE3, 0x81, 0x82}, u"あ"},
        {{0xEF, 0xBF, 0xBD}, u"\uFFFD"},
        {{0x82, 0xA0, 0xB1, 0x5C, 0x81, 0x60, 0x87, 0x40}, u"あｱ\\～①"},
        {{0xED, 0x40}, String{0, u'@'}},
        {{0x41, 0x82}, u"A\uFFFD"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(StringUtil::GetString(bytes), text);
}

TEST(Splitting, TrimsSkipsAndUnescapesOnRequest) {
    EXPECT_EQ(StringUtil::Split(u" a ,,b,", u","), (Texts{u"a", u"", u"b", u""}));
    EXPECT_EQ(StringUtil::Split(u"a,,b,", u",", true), (Texts{u"a", u"b"}));
    EXPECT_TRUE(StringUtil::Split(u"", u",").IsEmpty());
    // With unescaping on, an escaped comma does not split, and an unknown escape such as \q
    // vanishes with its letter. Trimming is turned off here.
    EXPECT_EQ(StringUtil::Split(uR"(a\,b,c\\,x\ty\q)", u",", false, false, true), (Texts{u"a,b", u"c\\", u"x\ty"}));
}

TEST(Placeholders, AreFilledInOrderAndMayDropADoubledHonorific) {
    // The values are parted by a tab and put in one after the other: <0> first brings in "a<1>",
    // whose <1> is then filled with "b" as well.
    EXPECT_EQ(StringUtil::Replace(u"<1>-<0>", u"a<1>\tb"), u"b-ab");
    EXPECT_EQ(StringUtil::Replace(u"aaa", u"a", u"aa"), u"aaaaaa");
    EXPECT_EQ(StringUtil::Replace(u"<0>さん", u"田中さん"), u"田中さんさん");
    const ScopedValue single(StringUtil::SanSanRemove, true);
    EXPECT_EQ(StringUtil::Replace(u"<co><0></co>さん", u"田中さん"), u"<co>田中さん</co>");
}

TEST(Formatting, PadsByBytesAndFlattensArrays) {
    // The character counts as its three bytes in UTF-8, so a width of 5 leaves room for two
    // spaces.
    EXPECT_EQ(StringUtil::FormatString(u"あ", 5), u"  あ");
    EXPECT_EQ(StringUtil::FormatString(7, 3, u'0', true), u"700");
    EXPECT_EQ(StringUtil::Join(u",", u"", 1, Array<int>{2, 3}), u"1,2,3");
    EXPECT_EQ(StringUtil::ToWideString(u"A1 z"), u"Ａ１ ｚ");
    EXPECT_EQ(Extensions::ToString(12.345, 3, 2), u" 12.34");
    EXPECT_EQ(JInteger::ToString(-255, 16), u"-ff");
    EXPECT_EQ(StringEx::ToUpperCase(u"aéｚ"), u"AÉＺ");
    EXPECT_EQ(StringEx::ToLowerCase(u"@AZ[`az{ÉＺ"), u"@az[`az{éｚ");
}

TEST(Numbers, ParseOnlyTheirOwnForms) {
    EXPECT_EQ(JInteger::ParseInt(u" +42 "), 42);
    EXPECT_EQ(JInteger::ParseInt(u"-2147483648"), INT32_MIN);
    // Hexadecimal digits give the bits of the number, so eight Fs are -1, and a minus sign in
    // front is refused in this base.
    EXPECT_EQ(JInteger::ParseInt(u"FFFFFFFF", 16), -1);
    EXPECT_EQ(JFloat::ParseFloat(u"1,000.5-"), -1000.5f);
    EXPECT_EQ(JFloat::ParseFloat(u" .5 "), 0.5f);
    for (const auto* text : {u"", u"-", u"--1", u"1.0", u"0x10"})
        EXPECT_THROW(JInteger::ParseInt(text), FormatException);
    EXPECT_THROW(JInteger::ParseInt(u"-1", 16), FormatException);
    EXPECT_THROW(JFloat::ParseFloat(u"1e3"), FormatException);
    EXPECT_THROW(JInteger::ParseInt(u"2147483648"), OverflowException);
    EXPECT_THROW(JByte::ParseByte(u"100", 16), OverflowException);
    // This is 4 * 10^38, above the largest float of about 3.4 * 10^38, and it throws where a cast
    // would give infinity.
    EXPECT_THROW(JFloat::ParseFloat(u"4" + String(38, u'0')), OverflowException);
}

TEST(FixedFloats, KeepTwoExactPlaces) {
    EXPECT_EQ((FixedFloat(1, 50) * FixedFloat(2, 50)).ToString(), u"3.75");
    EXPECT_EQ((FixedFloat(2) / FixedFloat(0)).ToString(), u"0.00");
    EXPECT_EQ((FixedFloat(2, 50) - 0.5f).ToString(), u"2.00");
    // As a float, 0.53 lies just below its decimal value, so cutting off instead of rounding would
    // give 52.
    EXPECT_EQ(FixedFloat::FromFloat(0.53f).GetValue(), 53);
    EXPECT_EQ(FixedFloat::FromFloat(2.9995f).GetValue(), 300);
    EXPECT_EQ(FixedFloat::Parse(u"-0.50").ToString(), u"-0.50");
    EXPECT_FALSE(FixedFloat::TryParse(u"5."));
    // A whole number on the left gives a whole number: 7.5 is cut to 7.
    EXPECT_EQ(3 * FixedFloat(2, 50), 7);
    EXPECT_EQ(FixedFloat(2, 50).CompareTo(3), -1);
}

TEST(UrlCoding, EncodesLettersTooAndKeepsPairsWhole) {
    EXPECT_EQ(URLEncoder::Encode(u"a-b *~"), u"%61-%62+*%7E");
    EXPECT_EQ(URLEncoder::Encode(u"\U0001F989"), u"%F0%9F%A6%89");
    EXPECT_EQ(URLDecoder::Decode(u"%E3%81%82+x"), u"あ x");
    EXPECT_THROW(URLDecoder::Decode(u"%zz"), FormatException);
    // A percent sign without two characters after it is a different error from one followed by two
    // that are not hexadecimal digits.
    EXPECT_THROW(URLDecoder::Decode(u"abc%4"), ArgumentException);
}

TEST(PrintableTextTest, KeepsWhatShowsAndWritesOutWhatATerminalWouldObey) {
    const std::pair<std::string, std::string> cases[] = {
        {"番組/settings.toml: é 🎬", "番組/settings.toml: é 🎬"},
        {"a\nb\r\tc\x1b[31m\x7f", "a\\nb\\r\\tc\\x1B[31m\\x7F"},
        {"\xc2\x9bK", "\\u009BK"},  // the one-character form of the terminal's escape, then "erase the line"
        {"\xff\xc0\xaf\xe3\x81", "\\xFF\\xC0\\xAF\\xE3\\x81"},  // no UTF-8: stray bytes, an overlong slash, a cut end
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                    // a surrogate
        // What turns the rest of a line around, or breaks it, in a terminal that lays out text.
        {"root = \u202Eexe.txt", "root = \\u202Eexe.txt"},
        {"\u2066a\u2069\u200F\u061C", "\\u2066a\\u2069\\u200F\\u061C"},
        {"a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        {"\u2027\u202F\u2065\u206A\u200D", "\u2027\u202F\u2065\u206A\u200D"},  // the points around them show
    };
    for (const auto& [text, printable] : cases) {
        EXPECT_EQ(ToPrintableText(text), printable);
        // Printable text passes through unchanged, so it may be treated twice. This holds because
        // a backslash is not escaped itself.
        EXPECT_EQ(ToPrintableText(printable), printable);
    }
}

TEST(PrintableTextTest, ALongTextIsCutAfterItsFirstCharactersAndSaysHowLongItWas) {
    const std::string tenMegabytes(10'000'000, '9');
    EXPECT_EQ(AbridgeText(tenMegabytes), std::string(60, '9') + "… (10000000 bytes)");
    EXPECT_EQ(AbridgeText(std::string(60, 'a')), std::string(60, 'a'));
    EXPECT_EQ(AbridgeText("番組番組", 2), "番組… (12 bytes)");  // whole characters, not bytes
    // A byte that is not valid UTF-8 counts as one character, so the cut falls after 0xFF.
    EXPECT_EQ(AbridgeText("ab\xff\xfe", 3), "ab\xff… (4 bytes)");
    EXPECT_EQ(AbridgeText(""), "");
}

}  // namespace
}  // namespace morvo
