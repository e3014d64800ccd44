// The full pad's arrows and select key, as the device shows them.

#include "game/screens/surfaces/game_pad.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

constexpr FixedArray<int, 5> DIRECTION_KEYS{GamePad::ID_UP, GamePad::ID_DOWN, GamePad::ID_LEFT, GamePad::ID_RIGHT,
                                            GamePad::ID_SELECT};

class PadKeys : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    PadKeys() : PlayedGameTest(GetParam(), true) {}

    // The middle half of the box in which a key is drawn, where its face is, in window pixels from the top left.
    static std::optional<host::ClipRect> FindKey(int id) {
        const GamePad& pad = GamePad::GetInstance();
        for (int i = 0; i < pad.GetComponentLength(); i++) {
            const Ref<TouchComponent> area = pad.GetComponent(i);
            if (!area || area->id != id) continue;
            const Rect& box = area->mouseBox;
            const Point from = pad.LocalTouchToScreen(static_cast<float>(box.X), static_cast<float>(box.Y));
            const Point to =
                pad.LocalTouchToScreen(static_cast<float>(box.GetRight()), static_cast<float>(box.GetBottom()));
            const int width = to.X - from.X;
            const int height = to.Y - from.Y;
            return host::ClipRect{from.X + width / 4, from.Y + height / 4, width / 2, height / 2};
        }
        return std::nullopt;
    }

    // The share of a box's pixels that are warm. The keys at rest are cream and red, and fill a good part of their
    // boxes; the pad's front and the sockets of keys that are off are teal.
    double WarmShare(const host::ClipRect& box) {
        const host::Bitmap screen = ReadScreen();
        int warm = 0;
        for (int y = std::max(box.top, 0); y < std::min(box.top + box.height, screen.height); y++) {
            for (int x = std::max(box.left, 0); x < std::min(box.left + box.width, screen.width); x++) {
                const host::Pixel pixel = screen.FromTop(x, y);
                warm += pixel.r > pixel.g;
            }
        }
        return static_cast<double>(warm) / std::max(1, box.width * box.height);
    }
};

// While the device's text entry is open it takes every key, so the pad's arrows and select key, which could do nothing
// there, show as off and take no touch, as the soft keys beside them do; once it has closed they are live again.
TEST_P(PadKeys, ShowAsOffWhileTheNameEntryIsOpen) {
    // The full pad, then the new game's window and its name entry.
    Play("until title\nwait 100\ntap 238 694\nwait 10\nkey return\nwait 20\nkey return\nwait 30\nkey return\nwait 30");
    ASSERT_TRUE(test_.GetPanel());
    ASSERT_EQ(GamePad::GetInstance().GetMode(), GamePad::MODE_FULL);
    test_.PressKey(host::key::ESCAPE);
    test_.RunFrames(10);
    ASSERT_FALSE(test_.GetPanel());

    std::map<int, host::ClipRect> keys;
    for (const int id : DIRECTION_KEYS) {
        const auto box = FindKey(id);
        ASSERT_TRUE(box) << "key " << id << " takes no touch with the entry closed";
        keys[id] = *box;
        EXPECT_GT(WarmShare(*box), 0.15) << "key " << id << " is not live with the entry closed: " << WarmShare(*box);
    }

    test_.PressKey(KeyCodeOf("return"));
    test_.RunFrames(30);
    ASSERT_TRUE(test_.GetPanel());
    for (const auto& [id, box] : keys) {
        EXPECT_FALSE(FindKey(id)) << "key " << id << " takes a touch under the entry";
        EXPECT_LT(WarmShare(box), 0.01) << "key " << id << " shows as live under the entry";
    }
    test_.PressKey(host::key::ESCAPE);
    test_.RunFrames(10);
    for (const auto& [id, box] : keys) EXPECT_GT(WarmShare(box), 0.15) << "key " << id << " is not live again";
}

INSTANTIATE_TEST_SUITE_P(In, PadKeys, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
