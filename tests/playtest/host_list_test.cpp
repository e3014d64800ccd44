// The list of hosts for a planned programme, as the device shows it.

#include "desktop/window/window.h"
#include "game/data/people/job_data.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/screens/surfaces/game_view.h"
#include "game/ui/layers.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/shrunk_texts.h"
#include "playtest/text_overlaps.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

using sim::Game;
using sim::SaveInt;

class HostList : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    HostList() : PlayedGameTest(GetParam(), true) {}
};

bool IsHeading(const std::u16string& text) {
    for (const char16_t* heading : {u"Name", u"Fame", u"Fee", u"名前", u"人気", u"出演料"}) {
        if (text == heading) return true;
    }
    return false;
}

// The label of the chosen talent's fit with the programme stands by its row. It never covers the list's headings,
// whichever row is chosen, also not the first one's, right under them.
TEST_P(HostList, TheFitLabelLeavesTheHeadingsWhole) {
    Play("scene midgame\nopen 50\nwait 10");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    for (const char* size : {"480x720", "480x480", "800x600"}) {
        Resize(desktop::ParseWindowSize(size));
        for (int row = 0; row < 5; row++) {
            const std::string name = std::string(size) + ", row " + std::to_string(row + 1);
            RunFrames(2);
            const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
            const host::Screen& screen = host_.GetScreen();
            std::vector<TextFault> faults = FindTextFaults(texts, screen.GetWidth(), screen.GetHeight());
            std::ranges::move(FindCoveredTexts(texts, host_.GetStage().GetFonts().GetShapes(), 0, screen.GetWidth(),
                                               screen.GetHeight()),
                              std::back_inserter(faults));
            EXPECT_EQ(std::ranges::count_if(texts, [](const auto& text) { return IsHeading(text.text); }), 3) << name;
            for (const TextFault& fault : faults) {
                EXPECT_FALSE(IsHeading(fault.text.text) || IsHeading(fault.other.text))
                    << name << ": " << Describe(fault);
            }
            Press(host::key::DOWN);
        }
        for (int row = 0; row < 5; row++) Press(host::key::UP);
    }
}

INSTANTIATE_TEST_SUITE_P(In, HostList, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

// A language and a window shape.
class HostListLabel : public PlayedGameTest, public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    HostListLabel() : PlayedGameTest(std::get<0>(GetParam()), true) {}
};

// What the label may say of a genre or a theme, and the mark that makes it say so.
struct Verdict {
    const char16_t* words;
    bool known;
    int mark;
};
constexpr std::array<Verdict, 4> VERDICTS{{{u"<0>:初挑戦", false, JobData::BONUS_NASHI},
                                           {u"<0>:得意", true, JobData::BONUS_MARU},
                                           {u"<0>:苦手", true, JobData::BONUS_BATSU},
                                           {u"<0>:普通", true, JobData::BONUS_NASHI}}};

// The label's type, and how far its bar reaches above and below its text's middle.
constexpr int LABEL_TYPE = 10;
constexpr float LABEL_HALF_HEIGHT = 9;

const desktop::DrawnText* FindText(const std::vector<desktop::DrawnText>& texts, const String& words) {
    const auto found = std::ranges::find_if(texts, [&](const auto& text) { return text.text == words; });
    return found == texts.end() ? nullptr : &*found;
}

// The names that the label may show: of every genre and every theme.
std::vector<String> GetLabelledNames() {
    std::vector<String> names;
    for (const GenruData& genre : Game().genruData_) names.push_back(genre.name_);
    for (const ThemeData& theme : Game().themeData_) names.push_back(theme.name_);
    return names;
}

// The panel's rule under the rows: the first line, or bar of one colour a pixel of the game thick, below `y` and at
// least `width` wide, or none.
std::optional<host::ClipRect> FindRule(const std::vector<desktop::DrawnShape>& shapes, float y, float width,
                                       float scale) {
    std::optional<host::ClipRect> rule;
    for (const desktop::DrawnShape& shape : shapes) {
        const bool thin = shape.line || (!shape.texture && static_cast<float>(shape.box.height) <= scale + 1);
        if (thin && shape.box.top >= y && shape.box.width >= width && (!rule || shape.box.top < rule->top)) {
            rule = shape.box;
        }
    }
    return rule;
}

// Whichever row is chosen, the label of its talent's fit stands right under that row's name, above the rows after it
// and the panel's rule; it covers no text, nor does a mark press against one, and it shows in its own type: for the
// name of every genre and theme with each verdict, in both views of the list. The aptitude words keep their type.
TEST_P(HostListLabel, CoversNoTextAtAnyRow) {
    Play("scene midgame\nopen 50\nwait 10");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Resize(desktop::ParseWindowSize(std::get<1>(GetParam())));
    const Ref<SubForm> window = GetTopWindow();
    ASSERT_TRUE(window && window->type_ == SubForm::TYPE_TALENT_SELECT_LIST && window->select_ == 0);
    GenruData& genre = *window->genru_;
    ThemeData& theme = *window->theme_;
    const float scale = GameView::GetInstance().GetScaleRatio() / 100;
    const host::Screen& screen = host_.GetScreen();

    const std::vector<String> aptitudes = {Language::LT(u"得意"), Language::LT(u"普通"), Language::LT(u"苦手"),
                                           Language::LT(u"初")};

    // Judges the next frame, whose label says `words` of the talent in row `row` of the first page.
    const auto judge = [&](const String& words, int row, const std::string& name) {
        RunFrames(1);
        const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
        const desktop::DrawnText* label = FindText(texts, words);
        ASSERT_TRUE(label) << name;
        const int width = screen.GetWidth();
        const int height = screen.GetHeight();
        const std::vector<desktop::DrawnShape>& shapes = host_.GetStage().GetFonts().GetShapes();
        std::vector<TextFault> faults = FindScreenFaults(texts, shapes, width, height);
        for (const TextFault& fault : faults) ADD_FAILURE() << name << ": " << Describe(fault);
        // The screen sets type in whole pixels.
        EXPECT_GE(label->height, static_cast<float>(LABEL_TYPE) * scale - 1) << name;
        for (const TextFault& fault : FindShrunkTexts(texts, host_.GetStage().GetFonts().GetLayouts())) {
            EXPECT_EQ(std::ranges::count(aptitudes, fault.text.text), 0) << name << ": " << Describe(fault);
        }

        // By its row: under the chosen name, with no other row's name between them, and above the next row's.
        const float barTop = label->y + label->height / 2 - LABEL_HALF_HEIGHT * scale;
        const float barBottom = label->y + label->height / 2 + LABEL_HALF_HEIGHT * scale;
        for (int other = 0; other < SubForm::SHOW_LIST_NUM_5; other++) {
            const int id = window->qlist1_[0][other];
            if (id < 0) continue;
            const desktop::DrawnText* talent = FindText(texts, Language::LT(Game().characters_[id]->name_));
            ASSERT_TRUE(talent) << name << ": row " << other + 1;
            if (other <= row) {
                EXPECT_LE(talent->y + talent->height, barTop + 1) << name << ": row " << other + 1;
            } else {
                EXPECT_GE(talent->y, barBottom - 1) << name << ": row " << other + 1;
            }
            if (other == row) {
                EXPECT_LE(barTop - (talent->y + talent->height), 4 * scale) << name << ": away from its row";
            }
        }
        const std::optional<host::ClipRect> rule = FindRule(shapes, label->y, 100 * scale, scale);
        ASSERT_TRUE(rule) << name;
        EXPECT_GE(static_cast<float>(rule->top), barBottom) << name << ": the rule runs through the label";
    };

    const String genreName = genre.name_;
    const String themeName = theme.name_;
    for (int row = 0; row < SubForm::SHOW_LIST_NUM_5; row++) {
        ASSERT_EQ(window->select_, row);
        const Character& chosen = *Game().characters_[window->qlist1_[0][row]];
        JobData& job = *chosen.GetJob();
        // Both faces of the label, the genre's and the theme's, say the same of each name in turn: the frame shows
        // it whichever face is up.
        for (const int view : {0, 1}) {
            if (view != SaveInt(SAVEI_KIRIKAE_MODE)) Press(KeyCodeOf("soft1"));
            ASSERT_EQ(SaveInt(SAVEI_KIRIKAE_MODE), view);
            for (const String& name : GetLabelledNames()) {
                genre.name_ = theme.name_ = name;
                for (const Verdict& verdict : VERDICTS) {
                    job.findGenruBonus_[genre.id_] = job.findThemeBonus_[theme.id_] = verdict.known;
                    job.genruBonus_[genre.id_] = job.themeBonus_[theme.id_] = verdict.mark;
                    const String words = Language::LT(verdict.words, name);
                    judge(words, row, ToUtf8(Concat(u"row ", row + 1, u", view ", view, u", ", words)));
                }
            }
        }
        genre.name_ = genreName;
        theme.name_ = themeName;
        Press(host::key::DOWN);
    }
}

INSTANTIATE_TEST_SUITE_P(In, HostListLabel,
                         testing::Combine(testing::Values("en_US", "ja_JP"),
                                          testing::Values("480x720", "420x760", "480x480", "800x600", "1000x700")),
                         [](const auto& shape) {
                             return std::string(std::get<0>(shape.param)) + "_" + std::get<1>(shape.param);
                         });

}  // namespace
}  // namespace quendrast::playtest
