// The call for a programme's cast, and each new member as they join it, as the device shows them.

#include "desktop/window/window.h"
#include "game/data/people/character.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/ui/form_manager.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "text/text_layout.h"

namespace quendrast::playtest {
namespace {

using sim::Game;

constexpr const char* SHAPES[] = {"480x720", "420x760", "800x600"};
// The list's rows: the secretary, then the agencies.
constexpr int CASTERS = 4;

class Casting : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    Casting() : PlayedGameTest(GetParam(), true) {}
};

// An agency's stars stand in a row in the list's bottom right corner, their feet under its edge: each one's head shows
// whole, clear of the list's right border, whichever agency is chosen.
TEST_P(Casting, ShowsTheWholeFaceOfEachStarOfTheChosenAgency) {
    Play("scene midgame\nopen 93\nwait 10");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    for (const char* size : SHAPES) {
        Resize(desktop::ParseWindowSize(size));
        for (int row = 1; row < CASTERS; row++) {
            Press(host::key::DOWN);
            RunFrames(2);
            const std::string name = std::string(size) + ", row " + std::to_string(row + 1);
            int parts = 0;
            // The stars are the pictures that the list's box cuts at its bottom.
            for (const desktop::DrawnShape& shape : host_.GetStage().GetFonts().GetShapes()) {
                const host::ClipRect& clip = shape.clip;
                if (shape.line || !shape.texture || shape.box.top + shape.box.height <= clip.top + clip.height ||
                    shape.box.top >= clip.top + clip.height || clip.width >= host_.GetScreen().GetWidth()) {
                    continue;
                }
                parts++;
                EXPECT_LE(shape.box.left + shape.box.width, clip.left + clip.width) << name << ": a star is cut";
                EXPECT_GE(shape.box.left, clip.left) << name << ": a star is cut";
            }
            EXPECT_GT(parts, 0) << name << ": no star shows";
        }
        for (int row = 1; row < CASTERS; row++) Press(host::key::UP);
    }
}

INSTANTIATE_TEST_SUITE_P(In, Casting, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

// A language, and who is to find the cast: the secretary, or an agency by its row.
class CastReveal : public PlayedGameTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    CastReveal() : PlayedGameTest(std::get<0>(GetParam()), true) {}

    // The window on top, if it is a sub-window of that type.
    static Ref<SubForm> FindTop(int type) {
        const Ref<SubForm> top = RefCast<SubForm>(FormManager::GetInstance().GetTopForm());
        return top && top->type_ == type ? top : nullptr;
    }
};

// Each talent who joins the cast shows with their name at the size of its type, or one pixel under, and the balloon
// of whoever found them leaves the name clear. For the talents that the secretary and each agency find, at a window
// shape each.
TEST_P(CastReveal, ShowsEachNewMembersNameAtItsSizeClearOfTheBalloon) {
    const int caster = std::get<1>(GetParam());
    const char* size = SHAPES[caster % std::size(SHAPES)];
    Play(std::string("scene midgame\nresize ") + size + "\nopen 93\nwait 10");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    for (int row = 0; row < caster; row++) Press(host::key::DOWN);
    Press(host::key::RETURN);
    int talents = 0;
    for (Ref<SubForm> reveal; (reveal = FindTop(SubForm::TYPE_TALENT_BOSYUU2)) != nullptr; Press(host::key::RETURN)) {
        RunFrames(60);
        const Character& talent = *Game().characters_[reveal->list1_[reveal->value1_]];
        const std::u16string name = MyFormBase::LT(talent.name_);
        const std::string where =
            std::string(size) + ", talent " + std::to_string(reveal->value1_) + " " + ToUtf8(name);
        const std::vector<desktop::DrawnText> texts = JoinLabels(GetTexts());
        const std::vector<desktop::DrawnLayout>& layouts = host_.GetStage().GetFonts().GetLayouts();
        const auto shown = std::ranges::find_if(texts, [&](const auto& text) { return text.text == name; });
        ASSERT_NE(shown, texts.end()) << where;
        ASSERT_GE(shown->layout, 0) << where;
        const desktop::DrawnLayout& layout = layouts[shown->layout];
        EXPECT_GE(layout.drawnHeight, layout.askedHeight - 1) << where << ": the name is shrunk";
        talents++;
        if (reveal->value1_ == 0) continue;  // the host, whom nobody found

        // The balloon's frame is the pictures that reach from left of its words under them.
        const float pixel = shown->height / std::max(layout.drawnHeight, 1);
        const Ptr<ZimusyoData> agency = talent.GetZimusyo();
        const std::u16string cry =
            MyFormBase::LT(agency && agency == reveal->zimusyo_ ? u"ありがとう" : u"私が選びました");
        const auto said = std::ranges::find_if(texts, [&](const auto& text) { return text.text == cry; });
        ASSERT_NE(said, texts.end()) << where;
        float frameLeft = said->x;
        for (const desktop::DrawnShape& shape : host_.GetStage().GetFonts().GetShapes()) {
            const bool beside = shape.box.top < said->y + said->height && said->y < shape.box.top + shape.box.height;
            if (shape.texture && beside && shape.box.left < said->x && shape.box.left > said->x - 16 * pixel) {
                frameLeft = std::min(frameLeft, static_cast<float>(shape.box.left));
            }
        }
        EXPECT_LT(frameLeft, said->x) << where << ": no balloon shows";
        const bool sameLine = said->y < shown->y + shown->height && shown->y < said->y + said->height;
        if (sameLine) {
            EXPECT_LE(shown->ink.left + shown->ink.width + 5 * pixel, frameLeft)
                << where << ": the balloon presses against the name";
        }
    }
    EXPECT_GT(talents, 2);
}

INSTANTIATE_TEST_SUITE_P(In, CastReveal,
                         testing::Combine(testing::Values("en_US", "ja_JP"), testing::Range(0, CASTERS)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace quendrast::playtest
