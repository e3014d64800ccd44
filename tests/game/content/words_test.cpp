/*
 * Checks in both languages that the game's texts fit their boxes at full font size. Each text gets
 * long names for its placeholders, is laid out at the box's width and is then judged by its number
 * of lines. The texts are read after booting to the title, so it is the shipped data that is
 * measured.
 */
#include "core/text/string_util.h"
#include "game/data/records.h"
#include "game/game_test.h"
#include "game/ui/my_form_base.h"
#include "text/text_layout.h"

namespace quendrast::test {
namespace {

constexpr int TALK_HEADER_FIELDS = 4;

struct Box {
    int width;
    int lines;
    // Used outside Japanese only; Japanese text is laid out at 12 whatever a box asks for.
    int latinFontSize = 12;
};

class Words : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    Words() : GameTest({.locale = GetParam()}) {}

    // At full size, and with a long name for each placeholder.
    static void ExpectFit(const String& text, Box box) {
        const String name = MyFormBase::Jp() ? u"ながいなまえです" : u"A Rather Long Name";
        // Replace takes its values as one tab-separated string. The first name and six more fill
        // the placeholders <0> to <6>.
        String names = name;
        for (int i = 0; i < 6; i++) names += u"\t" + name;

        TextLayout layout(false, true);
        // With no limit on the height, a text that is too long shows up as extra lines to count.
        layout.SetSize(box.width, TextLayout::UNBOUNDED);
        layout.SetFontSize(MyFormBase::Jp() ? 12 : box.latinFontSize);
        layout.SetText(Game().Replace(text, names));
        const int lines = layout.GetHeight() / layout.GetLineStep();
        EXPECT_GE(lines, 1);
        EXPECT_LE(lines, box.lines) << ToUtf8(text);
    }
};

TEST_P(Words, FitTheirBoxesWithoutShrinking) {
    BootToTitle();
    // The font sizes and the manual's width depend on Jp(), so a locale that did not take effect
    // would measure against the wrong limits.
    ASSERT_EQ(MyFormBase::Jp(), GetParam() == "ja_JP");

    for (const String& talk : AppData::talks_) {
        // The fields before TALK_HEADER_FIELDS are not pages and are passed over.
        const Array<String> fields = StringUtil::Split(talk, u"\t");
        for (int page = TALK_HEADER_FIELDS; page < fields.Size(); page++) ExpectFit(fields[page], {172, 4});
    }
    for (const String& cutIn : Game().eventMsgs_) {
        // The text of a scene is its second part, so each scene in the data must contain an "&".
        for (const String& scene : StringUtil::Split(cutIn, u"\t"))
            ExpectFit(StringUtil::Split(scene, u"&")[1], {182, 3});
    }
    for (const String& news : Game().newsTexts_) ExpectFit(news, {170, 6, 10});
    for (const String& page : Game().manualTexts_) ExpectFit(page, {MyFormBase::Jp() ? 146 : 186, 7, 10});
    for (const YoubouData& request : Game().youbouData_) ExpectFit(request.explain_, {183, 3});
    for (const HikitsugiData& option : Game().hikitsugiData_) ExpectFit(option.explain_, {195, 2});
}

INSTANTIATE_TEST_SUITE_P(Languages, Words, testing::Values("ja_JP", "en_US"));

}  // namespace
}  // namespace quendrast::test
