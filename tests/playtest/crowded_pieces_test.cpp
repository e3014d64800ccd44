// Pieces of a window that stand over a picture, read the same whatever the picture under them.

#include "game/screens/subwindow/sub_form.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

class SetArtCost : public PlayedGameTest, public testing::WithParamInterface<const char*> {
protected:
    SetArtCost() : PlayedGameTest(GetParam(), true) {}

    // The pixels of the art cost's label, as the last frame drew it.
    std::vector<host::Pixel> ReadLabel(const String& label) {
        std::vector<host::Pixel> pixels;
        for (const desktop::DrawnText& text : GetTexts()) {
            if (text.text != label) continue;
            for (int y = static_cast<int>(text.y); y < static_cast<int>(text.y + text.height); y++) {
                for (int x = static_cast<int>(text.x); x < static_cast<int>(text.x + text.width); x++) {
                    pixels.push_back(PixelAt(x, y));
                }
            }
        }
        return pixels;
    }
};

// The label of the set's art cost stands on nothing of the set's picture: two sets show it alike.
TEST_P(SetArtCost, ReadsAlikeOverEverySet) {
    Play("scene midgame\nopen 52\nwait 20");
    const Ref<SubForm> window = GetTopWindow();
    ASSERT_TRUE(window && window->type_ == SubForm::TYPE_SET_DETAIL);
    ASSERT_GE(window->list1_.Size(), 2);
    const String label = std::string(GetParam()) == "ja_JP" ? String(u"ｺｽﾄ") : String(u"Art Cost");
    const std::vector<host::Pixel> first = ReadLabel(label);
    ASSERT_FALSE(first.empty()) << "no label was drawn";
    window->page_ = 1;
    RunFrames(2);
    EXPECT_TRUE(first == ReadLabel(label)) << "the second set's picture shows through the label";
}

INSTANTIATE_TEST_SUITE_P(In, SetArtCost, testing::Values("en_US", "ja_JP"));

}  // namespace
}  // namespace quendrast::playtest
