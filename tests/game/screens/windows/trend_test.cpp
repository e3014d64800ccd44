// The ranking of trends, drawn.

#include "game/data/people/character.h"
#include "game/screens/windows/window_test.h"

namespace quendrast::test {
namespace {

constexpr host::Pixel OWN_ROW{250, 113, 42, 255};
constexpr host::Pixel PAPER{255, 255, 255, 255};
constexpr int PITCH = 18;
constexpr int OWN_PLACE = 5;
constexpr int FACE_PLACE = 3;

// The ranking drawn on the real device, with the programme standing at its fifth place.
class TrendFaces : public WindowTest {
protected:
    TrendFaces() : WindowTest({.pixels = true}) {}

    void SetUp() override {
        WindowTest::SetUp();
        window_ = MakeRef<SubForm>(SubForm::TYPE_TREND);
        window_->value1_ = OWN_PLACE;
        window_->value5_ = -1;
        Open(window_);
        ASSERT_TRUE(RunUntil([&] { return window_->mode_ == 3; }));
        // Nobody but the programme's host, and the person under test, shows a face.
        for (int index = 0; index < window_->ary1_.Size(); index++) window_->ary1_[index] = {-1, -1, -1};
        const host::Bitmap screen = ReadScreen();
        FindOwnRow(screen);
    }

    // The programme's row is the only one in its colour.
    void FindOwnRow(const host::Bitmap& screen) {
        int top = screen.height, bottom = -1;
        for (int y = 0; y < screen.height; y++) {
            for (int x = 0; x < screen.width; x++) {
                if (screen.FromTop(x, y) != OWN_ROW) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left_ = left_ < 0 ? x : std::min(left_, x);
            }
        }
        ASSERT_GE(bottom, top);
        scale_ = (bottom - top + 1) / PITCH;
        ASSERT_GE(scale_, 1);
        ownTop_ = top;
    }

    // Pixels in the column of faces of a row that are not the paper of the list.
    int CountMarks(const host::Bitmap& screen, int place) {
        const int top = ownTop_ + (place - OWN_PLACE) * PITCH * scale_;
        int marks = 0;
        for (int y = top; y < top + PITCH * scale_; y++) {
            for (int x = left_ + 39 * scale_; x < left_ + 62 * scale_; x++) marks += screen.FromTop(x, y) != PAPER;
        }
        return marks;
    }

    Ref<SubForm> window_;
    int left_ = -1;
    int ownTop_ = 0;
    int scale_ = 0;
};

// A face stands inside its own row: the rows beside it stay bare, whoever it is.
TEST_F(TrendFaces, StayInsideTheirRows) {
    int drawn = 0;
    for (const Character& person : Game().characters_) {
        window_->ary1_[FACE_PLACE - 1] = {person.id_, -1, -1};
        RunFrames(1);
        const host::Bitmap screen = ReadScreen();
        if (CountMarks(screen, FACE_PLACE) == 0) continue;
        drawn++;
        for (const int place : {FACE_PLACE - 1, FACE_PLACE + 1, OWN_PLACE + 1})
            EXPECT_EQ(CountMarks(screen, place), 0) << person.id_ << " beside place " << place;
    }
    EXPECT_GT(drawn, 20);
}

}  // namespace
}  // namespace quendrast::test
