// The training menu with every course new, as the device shows it: the course's name keeps its type, and the new
// mark keeps clear of every text of the rows, above and below as much as beside.

#include <algorithm>
#include <optional>

#include "desktop/window/window.h"
#include "game/screens/subwindow/kits/drawing.h"
#include "game/state/app_data.h"
#include "game/state/constants/sprites.h"
#include "graphics/seb.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "playtest/screen_texts.h"
#include "playtest/shrunk_texts.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnShape;
using morvo::desktop::DrawnText;
using morvo::host::Bitmap;
using morvo::host::ClipRect;

constexpr const char* WINDOW_SHAPES[] = {"480x720", "420x760", "480x480", "800x600", "1000x700"};

class TrainingMenu : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    TrainingMenu() : PlayedGameTest(GetParam(), true) { host_.GetStage().GetFonts().SetMeasuringInk(true); }

    static void MarkEveryCourse(bool isNew) {
        for (TrainingData& training : AppData::GetInstance().trainingData_) training.new_ = isNew;
    }
};

bool IsACourse(const std::u16string& text) {
    for (const TrainingData& training : AppData::GetInstance().trainingData_) {
        if (training.name_ == text) return true;
    }
    return false;
}

// The pixels of `box` that differ between the two screens, as the box around them.
std::optional<ClipRect> ChangedIn(const ClipRect& box, const Bitmap& with, const Bitmap& without) {
    int left = box.left + box.width, top = box.top + box.height, right = box.left, bottom = box.top;
    for (int y = std::max(box.top, 0); y < std::min(box.top + box.height, with.height); y++) {
        for (int x = std::max(box.left, 0); x < std::min(box.left + box.width, with.width); x++) {
            const auto a = with.FromTop(x, y), b = without.FromTop(x, y);
            if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1),
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) return std::nullopt;
    return ClipRect{left, top, right - left, bottom - top};
}

// Whether the two boxes overlap or touch, with no pixel between them.
bool Touch(const ClipRect& a, const ClipRect& b) {
    return a.left <= b.left + b.width && b.left <= a.left + a.width && a.top <= b.top + b.height &&
           b.top <= a.top + a.height;
}

std::string Describe(const ClipRect& box) {
    return std::to_string(box.left) + "," + std::to_string(box.top) + " " + std::to_string(box.width) + "x" +
           std::to_string(box.height);
}

// Each page at each shape of the window: no course's name shrinks by more than a pixel, and each new mark, as the
// pixels that it changes, keeps a pixel of the window from every text's letters.
TEST_P(TrainingMenu, EveryNewCourseKeepsItsNameAndItsMarkClearOfTheRows) {
    Play("scene midgame\nopen 21\nwait 10");
    for (const char* size : WINDOW_SHAPES) {
        Resize(desktop::ParseWindowSize(size));
        for (const char* page : {"first", "second"}) {
            MarkEveryCourse(true);
            RunFrames(2);
            const std::vector<DrawnText> texts = JoinLabels(GetTexts());
            const std::vector<DrawnShape> marked = host_.GetStage().GetFonts().GetShapes();
            const Bitmap with = ReadScreen();
            for (const TextFault& fault : FindShrunkTexts(texts, host_.GetStage().GetFonts().GetLayouts())) {
                if (!IsACourse(fault.text.text)) continue;
                EXPECT_LE(fault.askedHeight - fault.drawnHeight, 1) << size << " " << page << ": " << Describe(fault);
            }
            MarkEveryCourse(false);
            RunFrames(1);
            const std::vector<DrawnShape>& plain = host_.GetStage().GetFonts().GetShapes();
            const Bitmap without = ReadScreen();
            // A mark is a picture of the mark's shape that the page without marks does not draw, where the cursor
            // stands a little elsewhere as it bobs.
            const Rect markShape = windows::ComSprite(RESCOM_NEW)->GetBRect(0);
            int marks = 0;
            for (const DrawnShape& shape : marked) {
                const auto same = [&](const DrawnShape& other) {
                    return other.texture == shape.texture && other.box.left == shape.box.left &&
                           other.box.top == shape.box.top && other.box.width == shape.box.width &&
                           other.box.height == shape.box.height;
                };
                const float sides = static_cast<float>(shape.box.width) / static_cast<float>(shape.box.height);
                const float markSides = static_cast<float>(markShape.Width) / static_cast<float>(markShape.Height);
                if (!shape.texture || std::abs(sides - markSides) > 0.2f || std::ranges::any_of(plain, same)) continue;
                const std::optional<ClipRect> mark = ChangedIn(shape.box, with, without);
                if (!mark) continue;
                marks++;
                for (const DrawnText& text : texts) {
                    if (text.ink.width <= 0 || text.ink.height <= 0) continue;
                    EXPECT_FALSE(Touch(*mark, text.ink))
                        << size << " " << page << ": the mark at " << Describe(*mark) << " and \"" << ToUtf8(text.text)
                        << "\" at " << Describe(text.ink);
                }
            }
            EXPECT_EQ(marks, 5) << size << " " << page;
            Press(KeyCodeOf("right"));  // to the other page
            RunFrames(10);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, TrainingMenu, testing::Values("en_US", "ja_JP"));

}  // namespace
}  // namespace quendrast::playtest
