// The window kits' rules for Japanese text: honorifics after names, and where a paragraph may break.

#include "game/data/people/honorifics.h"
#include "game/screens/subwindow/kits.h"
#include "support/form_app.h"
#include "text/phrase_breaks.h"

namespace quendrast::test {
namespace {

// In the Japanese font a Latin letter is 6 wide and every other character 12.
class KitTextTest : public morvo::test::FormAppTest {
protected:
    KitTextTest() : FormAppTest({.pixels = true, .locale = "ja_JP"}) {}
    void SetUp() override { Boot(); }
};

TEST_F(KitTextTest, ANameThatEndsInAnHonorificTakesNoSecond) {
    const struct {
        String name, expected;
    } cases[] = {{u"田中", u"田中さんに\n知識を"},
                 {u"モルボくん", u"モルボくんに\n知識を"},
                 {u"なな ちゃん", u"なな ちゃんに\n知識を"},
                 {u"社長様", u"社長様に\n知識を"},
                 {u"レジナルド卿", u"レジナルド卿に\n知識を"},
                 {u"宝田 夫人", u"宝田 夫人に\n知識を"},
                 {u"星見 博士", u"星見 博士に\n知識を"},
                 {u"巻 社長", u"巻 社長さんに\n知識を"},
                 {u"さんすけ", u"さんすけさんに\n知識を"}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(NameText(u"<0>さんに\n知識を", name), expected) << ToUtf8(name);
    }
}

// Lists keep a name's halves apart with a space; a sentence sets them together, as 「今年の注目は朝倉はるか。」.
TEST_F(KitTextTest, ANameInASentenceKeepsNoSpaceBetweenItsHalves) {
    const struct {
        String name, expected;
    } cases[] = {{u"朝倉 はるか", u"朝倉はるか"},    {u"星野 P", u"星野P"},
                 {u"月島 CEO", u"月島CEO"},          {u"ジョン スミス", u"ジョン・スミス"},
                 {u"レジナルド卿", u"レジナルド卿"}, {u"Big Ben", u"Big Ben"}};
    for (const auto& [name, expected] : cases) EXPECT_EQ(NameInSentence(name), expected) << ToUtf8(name);
}

// Lines of 60 pixels hold five characters; the last three, "他2名", are kept together. The lines break where the box
// fills, as without a dictionary of phrases.
TEST_F(KitTextTest, TheEndOfAParagraphStartsALineRatherThanBeSplit) {
    static morvo::NullPhraseBreaks lettersOnly;
    morvo::PhraseBreaks::Register(&lettersOnly);
    const struct {
        String text, expected;
    } cases[] = {
        {u"あ他2名", u"あ他2名"},                          // fits on one line
        {u"あいう他2名", u"あいう\n他2名"},                // would break before 名
        {u"あいうえ他2名", u"あいうえ\n他2名"},            // would break before 2
        {u"あいうえお他2名", u"あいうえお他2名"},          // starts the second line by itself
        {u"あいうえおかき他2名", u"あいうえおかき他2名"},  // ends the second line whole
    };
    for (const auto& [text, expected] : cases) {
        String kept;
        Paint([&](Graphics& g) {
            kept = windows::KeepingEndWhole(g, text, {0, 0, 60, 100}, 1, Graphics::ANCHOR_DEFAULT, 3);
        });
        EXPECT_EQ(kept, expected) << ToUtf8(text);
    }
}

}  // namespace
}  // namespace quendrast::test
