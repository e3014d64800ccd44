// What the people on a map say, as it is shown.

#include <gmock/gmock.h>

#include <set>

#include "game/screens/studio/paint.h"
#include "game/screens/studio/shoot/panels.h"
#include "game/screens/studio/view/view.h"
#include "graphics/image_tasks.h"
#include "graphics/offscreen.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/text_overlaps.h"
#include "text/balloon.h"

namespace quendrast::playtest {
namespace {

class CrowdBalloons : public PlayedGameTest {
protected:
    CrowdBalloons() : PlayedGameTest("en_US", true) {}
};

bool Meet(const RectangleF& a, const RectangleF& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A busy shoot has people speaking all over the studio, and yet no balloon is drawn over another.
TEST_F(CrowdBalloons, NeverCoverOneAnother) {
    int shown = 0;
    int together = 0;
    int meetings = 0;
    test_.OnFrame([&] {
        const Ref<GameForm>& studio = AppData::GetInstance().frmGame_;
        const Ref<Offscreen> layer = studio ? studio->offGameScreen_ : nullptr;
        const Ref<BakedTasks> tasks = layer ? layer->GetImage()->tasks_ : nullptr;
        if (!tasks) return;
        std::vector<RectangleF> boxes;
        for (const Image::BalloonRenderTask& task : tasks->balloons)
            boxes.push_back(task.Balloon->GetBounds(Font(), task.X, task.Y));
        shown += static_cast<int>(boxes.size());
        together += boxes.size() > 1;
        for (std::size_t i = 0; i < boxes.size(); i++) {
            for (std::size_t j = i + 1; j < boxes.size(); j++) meetings += Meet(boxes[i], boxes[j]);
        }
    });
    Play("scene busy-shoot\nwait 1500");
    EXPECT_GT(shown, 500);
    EXPECT_GT(together, 100);
    EXPECT_EQ(meetings, 0);
}

// The people at the screen's sides speak too: their balloons slide inward so that the screen's edge cuts none.
TEST_F(CrowdBalloons, StayInsideTheScreen) {
    int nearAnEdge = 0;
    std::vector<std::string> cut;
    test_.OnFrame([&] {
        const Ref<GameForm>& studio = AppData::GetInstance().frmGame_;
        const Ref<Offscreen> layer = studio ? studio->offGameScreen_ : nullptr;
        const Ref<BakedTasks> tasks = layer ? layer->GetImage()->tasks_ : nullptr;
        if (!tasks) return;
        // The part of the layer that the screen shows, in the layer's pixels.
        const float left = GameForm::VIEW_X, right = left + studio->GetGameWidth();
        for (const Image::BalloonRenderTask& task : tasks->balloons) {
            const RectangleF box = task.Balloon->GetBounds(Font(), task.X, task.Y);
            nearAnEdge += box.left < left + 10 || box.right > right - 10;
            if (box.left < left || box.right > right) {
                cut.push_back(ToUtf8(Concat(task.Balloon->GetText(), u" ", box.left, u"..", box.right)));
            }
        }
    });
    Play("scene midgame\nscene busy-shoot\nwait 1500");
    EXPECT_GT(nearAnEdge, 20);
    EXPECT_THAT(cut, testing::IsEmpty());
}

// When talents side by side gain at once, the later mark stands above the earlier one, over all that either
// covers in its rise and fall.
TEST_F(CrowdBalloons, LeaveTheGainMarksOverHeadsClearOfEachOther) {
    int together = 0;
    std::vector<std::string> meetings;
    std::vector<std::string> over;  // the top bar
    test_.OnFrame([&] {
        const Ref<GameForm>& studio = AppData::GetInstance().frmGame_;
        if (!studio || studio->state_ != GameForm::STATE_STUDIO) return;
        const Array<studio::MarkPlace> marks = studio::PlaceParamUpMarks(*studio);
        const auto reach = [](const studio::MarkPlace& mark) {
            return mark.human->GetParamUpReach(mark.x, mark.y, GameForm::VIEW_X, GameForm::VIEW_W);
        };
        together += marks.Size() > 1;
        for (const studio::MarkPlace& mark : marks) {
            if (reach(mark).Y < GameForm::VIEW_Y) over.push_back(ToUtf8(Concat(reach(mark).X, u",", reach(mark).Y)));
        }
        for (int i = 0; i < marks.Size(); i++) {
            for (int j = i + 1; j < marks.Size(); j++) {
                const Rect a = reach(marks[i]), b = reach(marks[j]);
                if (a.X < b.GetRight() && b.X < a.GetRight() && a.Y < b.GetBottom() && b.Y < a.GetBottom()) {
                    meetings.push_back(ToUtf8(Concat(a.X, u",", a.Y, u" ", b.X, u",", b.Y)));
                }
            }
        }
    });
    Play("scene midgame\nscene busy-shoot\nresize 900x500\nwait 1500");
    EXPECT_GT(together, 50);
    EXPECT_THAT(meetings, testing::IsEmpty());
    EXPECT_THAT(over, testing::IsEmpty());
}

// A fire starts with a pop-up that gathers its rises; until the first one it has gained nothing, and shows no "+0" over
// the talent's head, while the game plays or stands still under a window.
TEST_F(CrowdBalloons, AFireShowsNoMarkBeforeItsFirstRise) {
    Play("scene midgame\nscene busy-shoot\nwait 30");
    GameForm& studio = Screen();
    ASSERT_EQ(studio.state_, GameForm::STATE_STUDIO);
    Human* talent = nullptr;
    for (const Ref<Human>& human : AppData::GetInstance().mapS_->allHumans_) {
        if (human->type_ == Human::TYPE_S_TALENT) talent = human.get();
    }
    ASSERT_NE(talent, nullptr);
    const auto marked = [&] {
        return std::ranges::any_of(studio::PlaceParamUpMarks(studio),
                                   [&](const studio::MarkPlace& mark) { return mark.human.get() == talent; });
    };
    talent->ParamUp(Bangumi::PARAM1, 0, true);
    EXPECT_EQ(talent->paramUp_[Human::PARAMUP_TYPE], Bangumi::PARAM1) << "the fire's pop-up is kept for its rises";
    EXPECT_FALSE(marked());
    EXPECT_EQ(talent->GetParamUpReach(100, 100, GameForm::VIEW_X, GameForm::VIEW_W), Rect());
    talent->ParamUp(Bangumi::PARAM1, 2, true);
    EXPECT_EQ(talent->paramUp_[Human::PARAMUP_VALUE], 2);
    EXPECT_TRUE(marked());
    EXPECT_GT(talent->GetParamUpReach(100, 100, GameForm::VIEW_X, GameForm::VIEW_W).Width, 0);
}

class StudioBalloons : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    StudioBalloons() : PlayedGameTest(GetParam(), true) {}
};

// Over the map the shoot shows its heat, a row for each crew member at work and the main buttons. A balloon that
// would go under one of them keeps out of its way, beside it or not at all, so that none covers a balloon's words.
// The frames while the window takes a new size show the map as it was laid out for the old one, and are passed over.
TEST_P(StudioBalloons, StayClearOfThePanelsOverTheShoot) {
    desktop::LabelPainter& fonts = host_.GetStage().GetFonts();
    fonts.SetMeasuringInk(true);
    constexpr int SETTLING = 3;
    int frames = 0;
    int steady = 0;
    std::pair<int, int> lastSize;
    std::vector<std::string> covered;
    test_.OnFrame([&] {
        const Ref<GameForm>& studio = AppData::GetInstance().frmGame_;
        const Ref<Offscreen> layer = studio ? studio->offGameScreen_ : nullptr;
        const Ref<BakedTasks> tasks = layer ? layer->GetImage()->tasks_ : nullptr;
        const host::Screen& screen = host_.GetScreen();
        const std::pair<int, int> size{screen.GetWidth(), screen.GetHeight()};
        steady = size == lastSize ? steady + 1 : 0;
        lastSize = size;
        if (!tasks || studio->state_ != GameForm::STATE_STUDIO || steady < SETTLING || frames++ % 3 != 0) return;
        std::set<std::u16string> said;
        for (const Image::BalloonRenderTask& task : tasks->balloons) said.insert(task.Balloon->GetText());
        // The panels, in the window's pixels.
        const float zoom = static_cast<float>(screen.GetWidth()) / static_cast<float>(studio::Screen(*studio).width);
        std::vector<RectangleF> panels;
        for (const Rect& panel : studio::GetShootPanels(*studio)) {
            panels.push_back({panel.X * zoom, panel.Y * zoom, panel.GetRight() * zoom, panel.GetBottom() * zoom});
        }
        for (const TextFault& fault : FindCoveredTexts(JoinLabels(fonts.GetTexts()), fonts.GetShapes(), 0,
                                                       screen.GetWidth(), screen.GetHeight())) {
            const host::ClipRect& box = fault.shape.box;
            const RectangleF shape{static_cast<float>(box.left), static_cast<float>(box.top),
                                   static_cast<float>(box.left + box.width), static_cast<float>(box.top + box.height)};
            const bool byPanel =
                std::ranges::any_of(panels, [&](const RectangleF& panel) { return Meet(shape, panel); });
            if (said.contains(fault.text.text) && byPanel) covered.push_back(Describe(fault));
        }
    });
    const std::string crewAtWork = GetParam() == std::string("en_US")
                                       ? "tap-text Staff\nwait 30\ntap-text Cue Cards\nwait 10\ntap-text Cue Cards\n"
                                       : "tap-text スタッフ\nwait 30\ntap-text カンペ\nwait 10\ntap-text カンペ\n";
    Play("scene midgame\nscene busy-shoot\nresize 900x500\nwait 400\n" + crewAtWork + "wait 400\nresize 480x720\n" +
         crewAtWork + "wait 400");
    EXPECT_THAT(covered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(In, StudioBalloons, testing::Values("en_US", "ja_JP"));

}  // namespace
}  // namespace quendrast::playtest
