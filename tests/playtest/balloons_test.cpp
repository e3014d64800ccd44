// What the people on a map say, as it is shown.

#include <gmock/gmock.h>

#include "game/screens/studio/view/view.h"
#include "graphics/image_tasks.h"
#include "graphics/offscreen.h"
#include "playtest/played_game_test.h"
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

}  // namespace
}  // namespace quendrast::playtest
