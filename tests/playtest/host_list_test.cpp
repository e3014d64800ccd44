// The list of hosts for a planned programme, as the device shows it.

#include "desktop/window/window.h"
#include "game/data/people/job_data.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/screens/surfaces/game_view.h"
#include "game/ui/layers.h"
#include "graphics/resource_manager.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/text_overlaps.h"
#include "text/language.h"
#include "text/text_layout.h"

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
class HostListFirstRow : public PlayedGameTest,
                         public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    HostListFirstRow() : PlayedGameTest(std::get<0>(GetParam()), true) {}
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

// The label's type, and the least that it may be set in.
constexpr int LABEL_TYPE = 10;
constexpr int LEAST_LABEL_TYPE = LABEL_TYPE - 1;
// Beside its words the label holds its icon and this much of its frame, in the game's pixels.
constexpr int LABEL_FRAME = 12;
// What the label leaves between its frame and a heading's letters, in the game's pixels. The game measures the
// headings by their pen's advance, and the screen sets their letters at its own size, so a label that fits with less
// to spare may or may not fit as the game sees it.
constexpr int LABEL_SPARE = 2;

bool IsSame(const desktop::DrawnText& a, const desktop::DrawnText& b) {
    return a.text == b.text && a.x == b.x && a.y == b.y;
}

bool IsOnLineOf(const desktop::DrawnText& text, const desktop::DrawnText& line) {
    return std::abs((text.y + text.height / 2) - (line.y + line.height / 2)) < line.height / 2;
}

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

// With the first row chosen, the label of its talent's fit stands clear of every text wherever the room on the
// headings' line holds it, even in type a pixel smaller; where nothing holds it, it hides only texts of the second row.
// It never covers a heading, nor the chosen talent's own name and figures. For the name of every genre and theme with
// each verdict, in both views of the list.
TEST_P(HostListFirstRow, TheFitLabelCoversNoTextWhereTheHeadingsLeaveItRoom) {
    Play("scene midgame\nopen 50\nwait 10");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    Resize(desktop::ParseWindowSize(std::get<1>(GetParam())));
    const Ref<SubForm> window = GetTopWindow();
    ASSERT_TRUE(window && window->type_ == SubForm::TYPE_TALENT_SELECT_LIST && window->select_ == 0);
    const Character& chosen = *Game().characters_[window->qlist1_[0][0]];
    const Character& next = *Game().characters_[window->qlist1_[0][1]];
    JobData& job = *chosen.GetJob();
    GenruData& genre = *window->genru_;
    ThemeData& theme = *window->theme_;
    const float scale = GameView::GetInstance().GetScaleRatio() / 100;
    const int icon = GetFrameWidth(*Game().resCom_->seb[RESCOM_ICON_GENRU], 0);
    ASSERT_EQ(icon, GetFrameWidth(*Game().resCom_->seb[RESCOM_ICON_THEME], 0));
    Font least;
    least.SetSize(LEAST_LABEL_TYPE, false);
    const host::Screen& screen = host_.GetScreen();

    // Judges the next frame, whose label says `words`.
    const auto judge = [&](const String& words, const std::string& name) {
        RunFrames(1);
        const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
        const desktop::DrawnText* label = FindText(texts, words);
        const desktop::DrawnText* nameHeading = FindText(texts, Language::LT(u"名前"));
        const desktop::DrawnText* chosenName = FindText(texts, Language::LT(chosen.name_));
        const desktop::DrawnText* nextName = FindText(texts, Language::LT(next.name_));
        ASSERT_TRUE(label && nameHeading && chosenName && nextName) << name;
        const String middle = Language::LT(SaveInt(SAVEI_KIRIKAE_MODE) == 1 ? u"得意" : u"人気");
        const auto middleHeading = std::ranges::find_if(
            texts, [&](const auto& text) { return text.text == middle && IsOnLineOf(text, *nameHeading); });
        ASSERT_NE(middleHeading, texts.end()) << name;

        const auto isKept = [&](const desktop::DrawnText& text) {
            return !IsSame(text, *label) && (IsOnLineOf(text, *nameHeading) || IsOnLineOf(text, *chosenName));
        };
        const auto mayHide = [&](const desktop::DrawnText& text) {
            return text.text.empty() || IsSame(text, *label) || IsOnLineOf(text, *nextName);
        };
        const int width = screen.GetWidth();
        const int height = screen.GetHeight();
        const std::vector<desktop::DrawnShape>& shapes = host_.GetStage().GetFonts().GetShapes();
        std::vector<TextFault> faults = FindTextFaults(texts, width, height);
        std::ranges::move(FindCoveredTexts(texts, shapes, 0, width, height), std::back_inserter(faults));
        // The new marks of the rows stand against their names by design; none may touch a heading or the chosen row.
        for (TextFault& fault : FindTouchingMarks(texts, shapes, 0, width, height)) {
            if (isKept(fault.text)) faults.push_back(std::move(fault));
        }

        // Whether the label in its least type fits between the headings' letters with room to spare on either side.
        const float room =
            static_cast<float>(middleHeading->ink.left - (nameHeading->ink.left + nameHeading->ink.width));
        const float leastWidth =
            (TextLayout::StringWidthF(least, words) + static_cast<float>(icon + LABEL_FRAME)) * scale;
        const bool held = leastWidth + 2 * LABEL_SPARE * scale <= room;
        for (const TextFault& fault : faults) {
            EXPECT_FALSE(isKept(fault.text) || isKept(fault.other)) << name << ": " << Describe(fault);
            if (held) {
                ADD_FAILURE() << name << ", which the headings leave room for: " << Describe(fault);
            } else {
                EXPECT_TRUE(mayHide(fault.text) && mayHide(fault.other)) << name << ": " << Describe(fault);
            }
        }
        // The screen sets type in whole pixels.
        EXPECT_GE(label->height, static_cast<float>(LEAST_LABEL_TYPE) * scale - 1) << name;
    };

    // Both faces of the label, the genre's and the theme's, say the same of each name in turn: the frame shows it
    // whichever face is up, and the place that the label takes for the two is the place of this one.
    const String genreName = genre.name_;
    const String themeName = theme.name_;
    for (const int view : {0, 1}) {
        if (view == 1) Press(KeyCodeOf("soft1"));
        ASSERT_EQ(SaveInt(SAVEI_KIRIKAE_MODE), view);
        for (const String& name : GetLabelledNames()) {
            genre.name_ = theme.name_ = name;
            for (const Verdict& verdict : VERDICTS) {
                job.findGenruBonus_[genre.id_] = job.findThemeBonus_[theme.id_] = verdict.known;
                job.genruBonus_[genre.id_] = job.themeBonus_[theme.id_] = verdict.mark;
                const String words = Language::LT(verdict.words, name);
                judge(words, ToUtf8(Concat(u"view ", view, u", ", words)));
            }
        }
    }
    genre.name_ = genreName;
    theme.name_ = themeName;
}

INSTANTIATE_TEST_SUITE_P(In, HostListFirstRow,
                         testing::Combine(testing::Values("en_US", "ja_JP"),
                                          testing::Values("480x720", "420x760", "480x480", "800x600", "1000x700")),
                         [](const auto& shape) {
                             return std::string(std::get<0>(shape.param)) + "_" + std::get<1>(shape.param);
                         });

}  // namespace
}  // namespace quendrast::playtest
