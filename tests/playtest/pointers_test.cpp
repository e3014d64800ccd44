#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/ui/form_manager.h"
#include "graphics/resource_manager.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

constexpr host::Pixel WHITE{255, 255, 255, 255};

// A tap leaves a blinking frame on the cell that it chose, drawn over the cells around it. The glove that points at
// the cell stands over the frame: every pixel of its white is still white while the frame shows.
class PointerTest : public PlayedGameTest {
protected:
    PointerTest() : PlayedGameTest("en_US", /*pixels=*/true) {}

    static Rect GetGloveBox() { return AppData::GetInstance().resCom_->seb[RESCOM_FINGER_R]->GetBRect(); }

    // The window pixels of a part of the view, given in the view's own units.
    static Rect ToWindow(const Rect& local) {
        const GameView& view = GameView::GetInstance();
        const Point from = view.LocalTouchToScreen(local.X, local.Y);
        const Point to = view.LocalTouchToScreen(local.GetRight(), local.GetBottom());
        return {from.X, from.Y, to.X - from.X, to.Y - from.Y};
    }

    // Whether the white of a glove shows in `plain`, and is white in `marked` too. The glove's white lies in patches;
    // the thin white line of a cell's frame, which the mark may well cover, does not count.
    static bool KeepsTheWhite(const host::Bitmap& marked, const host::Bitmap& plain, const Rect& area) {
        const auto isPatch = [&](int x, int y) {
            return plain.FromTop(x - 1, y) == WHITE && plain.FromTop(x, y) == WHITE && plain.FromTop(x + 1, y) == WHITE;
        };
        int white = 0;
        for (int y = area.Y; y < area.GetBottom(); y++) {
            for (int x = area.X; x < area.GetRight(); x++) {
                if (!isPatch(x, y)) continue;
                if (marked.FromTop(x, y) != WHITE) return false;
                white++;
            }
        }
        return white >= 20;
    }

    // Taps the cell, whose glove lies in `glove`. The glove taps, so the picture without the frame is looked for in
    // the frames that follow, until one shows the glove where it was.
    void ExpectTheGloveOverTheFrame(const TouchComponent& area, const Rect& cell, const Rect& glove) {
        const Point centre = ToWindow(cell).GetCenter();
        test_.Tap(centre.X, centre.Y);
        test_.RunFrames(3);
        ASSERT_TRUE(GameView::CheckMarker(area.GetKey()));
        const host::Bitmap marked = ReadScreen();
        GameView::ClearMarker();
        bool seenWhole = false;
        for (int frame = 0; frame < 30 && !seenWhole; frame++) {
            test_.RunFrames(1);
            seenWhole = KeepsTheWhite(marked, ReadScreen(), ToWindow(glove));
        }
        EXPECT_TRUE(seenWhole);
    }
};

TEST_F(PointerTest, StandsOverTheFrameOfATappedSet) {
    Play("scene midgame\nopen 51\nwait 10");
    const Ref<TouchComponent> panel =
        GameView::GetInstance().GetComponent(GameView::ID_DLGSEL, GameView::VALUE_SELECT | 1);
    ASSERT_TRUE(panel);
    const Rect cell(panel->x, panel->y, panel->width, panel->height);
    const Rect box = GetGloveBox();
    ExpectTheGloveOverTheFrame(*panel, cell, {cell.X + box.X, cell.GetCenter().Y + box.Y, box.Width, box.Height});
}

TEST_F(PointerTest, StandsOverTheFrameOfATappedArtPiece) {
    Play("scene set-editor\nwait 5\ntap-text Art\nwait 30");
    const SButton& piece = *(*Screen().buttons_->subBtnList_)[1];
    const Ref<TouchComponent> area =
        GameView::GetInstance().GetComponent(GameView::ID_SLIST, GameView::VALUE_SELECT2 + 1);
    ASSERT_TRUE(area);
    const Rect cell(piece.recordX_, piece.recordY_, piece.width_, piece.height_);
    const Rect box = GetGloveBox();
    // Centred on the cell's edge, and a pixel further right while it taps.
    ExpectTheGloveOverTheFrame(
        *area, cell, {cell.X - box.Width / 2, cell.GetCenter().Y - box.Height / 2, box.Width + 1, box.Height});
}

// The frame of a tapped art piece lights the cell's panel: its price stays as it was, and while the frame pulses
// nothing changes below the cell, where the grid's line and the next row stand.
TEST_F(PointerTest, TheFrameOfATappedArtPieceLightsItsCellAloneAndLeavesItsPriceAsItWas) {
    Play("scene set-editor\nwait 5\ntap-text Art\nwait 30");
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    test_.RunFrames(1);
    const SButton& piece = *(*Screen().buttons_->subBtnList_)[1];
    const Rect cell = ToWindow({piece.recordX_, piece.recordY_, piece.width_, piece.height_});
    std::optional<host::ClipRect> price;
    for (const desktop::DrawnText& text : GetTexts()) {
        const bool inCell = cell.X <= text.x && text.x + text.width <= cell.GetRight() + 1 && cell.Y <= text.y &&
                            text.y + text.height <= cell.GetBottom() + 1;
        if (inCell && !text.text.empty() && text.text.back() == u'G') price = text.ink;
    }
    ASSERT_TRUE(price) << "the piece's price";
    const host::Bitmap plain = ReadScreen();
    const auto isDark = [](host::Pixel p) { return p.r < 60 && p.g < 60 && p.b < 60; };

    test_.Tap(cell.X + 6, cell.Y + 6);
    int changedBelow = 0;
    int lightedOutline = 0;
    for (int frame = 0; frame < 20; frame++) {
        test_.RunFrames(1);
        const host::Bitmap marked = ReadScreen();
        for (int y = cell.GetBottom(); y < cell.GetBottom() + 2; y++) {
            for (int x = cell.X; x < cell.GetRight(); x++) changedBelow += marked.FromTop(x, y) != plain.FromTop(x, y);
        }
        for (int y = price->top; y < price->top + price->height; y++) {
            for (int x = price->left; x < price->left + price->width; x++) {
                lightedOutline += isDark(plain.FromTop(x, y)) && !isDark(marked.FromTop(x, y));
            }
        }
    }
    ASSERT_TRUE(GameView::CheckMarker(
        GameView::GetInstance().GetComponent(GameView::ID_SLIST, GameView::VALUE_SELECT2 + 1)->GetKey()));
    EXPECT_EQ(changedBelow, 0) << "pixels below the cell";
    EXPECT_EQ(lightedOutline, 0) << "pixels of the price's outline lighted";
}

// In the shop's grid the keys can take the glove past the last item, onto an empty cell; it stays in sight there.
TEST_F(PointerTest, StandsOnAnEmptyCellOfTheShop) {
    Play("scene midgame\nopen 113\nwait 10");
    const Ref<SubForm> top = RefCast<SubForm>(FormManager::GetInstance().GetTopForm());
    ASSERT_TRUE(top && top->type_ == SubForm::TYPE_SHOP_LIST);
    const int empty = top->list1_.Size();
    ASSERT_LT(empty, 5) << "an empty cell in the first row";
    for (int step = 0; step < empty; step++) Press(host::key::RIGHT);
    ASSERT_EQ(top->select_, empty);
    test_.RunFrames(2);

    // An empty cell is drawn in its three plain colours alone; the glove brings others. The band looked at lies
    // across the middle of the cell, where the glove points, and clear of the line above the grid.
    const host::Bitmap screen = ReadScreen();
    const auto countOthers = [&](int index) {
        const Ref<TouchComponent> area =
            GameView::GetInstance().GetComponent(GameView::ID_SLIST, GameView::VALUE_SELECT | index);
        EXPECT_TRUE(area);
        if (!area) return -1;
        const int width = AppData::GetInstance().resCom_->seb[RESCOM_ITEM]->GetBRect(0).Width;
        const Rect cell = ToWindow({area->x, area->y, width, area->height});
        const FixedArray<host::Pixel, 3> plain{{{186, 176, 171, 255}, {255, 255, 254, 255}, {249, 226, 214, 255}}};
        int others = 0;
        for (int y = cell.GetCenter().Y - 15; y < cell.GetCenter().Y + 15; y++) {
            for (int x = cell.X + 2; x < cell.GetRight() - 2; x++) {
                others += std::ranges::find(plain, screen.FromTop(x, y)) == plain.end();
            }
        }
        return others;
    };
    EXPECT_EQ(countOthers(empty + 5), 0) << "the empty cell below it";
    EXPECT_GT(countOthers(empty), 20) << "the chosen empty cell";
}

// The lists whose rows a tap marks, each with the window's type and how far left of its row the glove points.
struct MarkedList {
    const char* name;
    int type;
    int gloveLeft;
};

class PointerInListTest : public PointerTest, public testing::WithParamInterface<MarkedList> {
protected:
    static constexpr int ROW_WIDTH = 208;  // the box of a window of the usual width
};

TEST_P(PointerInListTest, StandsOverTheFrameOfATappedRow) {
    Play("scene midgame\nopen " + std::to_string(GetParam().type) + "\nwait 10");
    const Ref<TouchComponent> row =
        GameView::GetInstance().GetComponent(GameView::ID_SLIST, GameView::VALUE_SELECT | 1);
    ASSERT_TRUE(row);
    // The touch reaches far left of its row, up to the screen's edge, but ends with it on the right; above and below
    // it shares its margins evenly with the rows around it.
    const int right = row->x + row->width;
    const Rect cell(right - ROW_WIDTH, row->y, ROW_WIDTH, row->height);
    const Rect box = GetGloveBox();
    const int x = cell.X - GetParam().gloveLeft;
    // A pixel further right while it taps.
    ExpectTheGloveOverTheFrame(*row, cell, {x + box.X, cell.GetCenter().Y + box.Y, box.Width + 1, box.Height});
}

INSTANTIATE_TEST_SUITE_P(Lists, PointerInListTest,
                         testing::Values(MarkedList{"Genres", 35, 1}, MarkedList{"Themes", 36, 1},
                                         MarkedList{"VtrPlaces", 83, 1}, MarkedList{"Policies", 100, 1}),
                         [](const testing::TestParamInfo<MarkedList>& info) { return info.param.name; });

}  // namespace
}  // namespace quendrast::playtest
