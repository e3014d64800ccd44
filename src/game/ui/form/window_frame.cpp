// The titled window of every screen, with its page counter and page arrows.
#include <limits>

#include "game/screens/surfaces/game_view.h"
#include "game/state/app_data.h"
#include "game/ui/anchors.h"
#include "game/ui/gutil.h"
#include "game/ui/my_form_base.h"
#include "graphics/resource_manager.h"
#include "shell/input/keys.h"

namespace quendrast {
namespace {

constexpr int PLAY_AREA = 240;
constexpr int CENTER = PLAY_AREA / 2;
constexpr int BOTTOM_MARGIN = 6;

// Passed as barArwSpace, it sets the arrows by the window's sides; other values are distances from
// about the middle of the play area.
constexpr int AT_THE_EDGES = -1;
constexpr int NO_PAGES = -1;
constexpr int FRAME_RIGHT_ARROW = 1;
constexpr int FRAME_LEFT_ARROW = 3;
// How far below the window's top the arrows stand.
constexpr int ARROW_Y_TITLE_BAR = 8;
constexpr int ARROW_Y_PICTURE = 10;

// A header picture that stands in for the title bar.
struct Header {
    int seb;
    // The picture starts half the window's width to the left of this, whatever its own size, and
    // the title is centred on it.
    int centerX;
    // Counted from one pixel above the window's top.
    int titleY;
    int titleColor;
};

// One call's window: where it goes, and the parts that all kinds of window share.
class Window {
public:
    Window(MyFormBase& form, Graphics& g, int width, int height, const String& title, int flag, int page, int pageMax)
        : form_(form), g_(g), width_(width), height_(height), title_(title), flag_(flag) {
        // page counts from 0, so page 0 of 3 adds "1/3". A single page gets the counter but adds
        // no arrows.
        if (pageMax >= 1) title_ = Concat(MyFormBase::LT(title), u" ", page + 1, u"/", pageMax);
        if (pageMax >= 2) flag_ |= WNDFLAG_LEFT_ARW | WNDFLAG_RIGHT_ARW;
        const int bottom = g.GetOriginY() + height + MyFormBase::TITLE_HEIGHT + BOTTOM_MARGIN;
        // With a view 240 high, a bottom at 250 gives -10 and one at 230 gives 0, so a window is
        // never moved down.
        shift_ = std::min(form.view_->GetGameHeight() - bottom, 0);
    }

    void DrawFrame(bool redTitle) const { form_.apdat_->DrawWindow(g_, width_, height_, shift_, title_, redTitle); }

    void DrawHeader(const Header& header, int barArwSpace, int contentTop) const {
        const int top = GetTop() - 1;
        form_.apdat_->resEvent_->DrawSeb(g_, header.centerX - width_ / 2, top, header.seb, 0);
        g_.SetColor(header.titleColor);
        g_.DrawString(title_, header.centerX, top + header.titleY, anchors::CENTERED);
        AddArrows(barArwSpace, ARROW_Y_PICTURE, contentTop);
    }

    // The arrows step outwards a pixel every five frames, and jump back after four steps. A finger reaches them from
    // well around, but not below the top of the window's contents, whose rows and cells take their own taps.
    void AddArrows(int barArwSpace, int offsetY, int contentTop) const {
        if (!form_.Active()) return;
        // Counts calls, not frames: two windows drawn in one frame by an active form advance it
        // twice. The remainder brings it back to 0 before an int would overflow.
        form_.arwFrame_ = (form_.arwFrame_ + 1) % std::numeric_limits<int>::max();
        const bool atEdges = barArwSpace == AT_THE_EDGES;
        const int step = (atEdges ? form_.draw_ : form_.arwFrame_) % 20 / 5;
        // For a window 200 wide, which spans 20 to 220, the edges put the arrows at 35 and 200. A
        // barArwSpace of 40 puts them at 74 and 163.
        const int left = atEdges ? 135 - width_ / 2 : 114 - barArwSpace;
        const int right = atEdges ? 100 + width_ / 2 : 123 + barArwSpace;
        const int y = shift_ + (PLAY_AREA - height_) / 2 + offsetY;
        const Ref<Seb>& arrows = form_.apdat_->resCom_->seb[RESCOM_BARW];
        if (flag_ & WNDFLAG_LEFT_ARW) {
            KeepAbove(GameView::AddTouch(g_, GameView::ID_DLGPAGE, left - step, y, arrows, FRAME_LEFT_ARROW, KEYID_LEFT,
                                         TouchOption::Create()->Margin(120, 90, 120, 20)),
                      contentTop);
        }
        // Both arrows share ID_DLGPAGE and are told apart by their key. The first two margins are
        // those of the left arrow swapped.
        if (flag_ & WNDFLAG_RIGHT_ARW) {
            KeepAbove(GameView::AddTouch(g_, GameView::ID_DLGPAGE, right + step, y, arrows, FRAME_RIGHT_ARROW,
                                         KEYID_RIGHT, TouchOption::Create()->Margin(90, 120, 120, 20)),
                      contentTop);
        }
    }

    // An arrow's reach ends where the contents begin, though never above its own picture.
    void KeepAbove(const Ref<TouchComponent>& arrow, int contentTop) const {
        if (!arrow) return;
        // contentTop is in drawing co-ordinates and the touch area in the view's, so origin, scale
        // and ratio are applied: 60 with an origin of 20, a scale of 2 and a ratio of 1 becomes
        // 160.
        const int limit = ToInt((contentTop + g_.GetOriginY()) * g_.GetScale() / GameView::GetInstance().scaleRatio_);
        // An area from 100 to 220 whose picture ends at 130 is cut at 160 by a limit of 160. A
        // limit of 120 cuts it only at 130, so the arrow itself can still be hit.
        const int bottom = std::max(std::min(arrow->y + arrow->height, limit), arrow->mouseBox.GetBottom());
        arrow->height = std::max(bottom - arrow->y, 0);
    }

    WindowFrame Measure(int sideSpace, int topSpace, int bottomSpace) const {
        WindowFrame frame{};
        // Both rectangles are written with the same offsets, so WNDRET_TOP has to be 0 and the
        // box's constants have to follow WNDRET_BOX_TOP in the order of the plain ones.
        const auto put = [&](int first, int left, int top, int right, int bottom) {
            frame[first + WNDRET_TOP] = top;
            frame[first + WNDRET_RIGHT] = right;
            frame[first + WNDRET_BOTTOM] = bottom;
            frame[first + WNDRET_LEFT] = left;
            // Both edges count as inside: a window 200 wide runs from 20 to 220 and reports 201.
            frame[first + WNDRET_WIDTH] = right - left + 1;
            frame[first + WNDRET_HEIGHT] = bottom - top + 1;
        };
        const int left = CENTER - width_ / 2;
        // The area starts below the title bar, but its bottom is counted from the window's top, so
        // height_ includes the bar.
        const int top = GetTop() + MyFormBase::TITLE_HEIGHT;
        const int right = left + width_;
        const int bottom = GetTop() + height_;
        put(WNDRET_TOP, left, top, right, bottom);
        put(WNDRET_BOX_TOP, left + sideSpace, top + topSpace, right - sideSpace, bottom - bottomSpace);
        return frame;
    }

private:
    // A height of 160 and a shift of -10 give 120 - 10 - 80 = 30. As the shift is in here,
    // Measure() and DrawHeader() follow a moved window without adding it again.
    int GetTop() const { return CENTER + shift_ - height_ / 2; }

    MyFormBase& form_;
    Graphics& g_;
    int width_;
    int height_;
    String title_;
    int flag_;
    int shift_ = 0;  // moves a window up until it fits into the view
};

}  // namespace

// These overloads all end in the last one. They differ only in how many ints they take, so an
// argument added or left out can pick another overload and shift what each number means.
WindowFrame MyFormBase::DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                                   int bottomSpace, int flag) {
    return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, AT_THE_EDGES, flag, 0, NO_PAGES);
}

WindowFrame MyFormBase::DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                                   int bottomSpace, int barArwSpace, int flag) {
    return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, barArwSpace, flag, 0, NO_PAGES);
}

WindowFrame MyFormBase::DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                                   int bottomSpace, int flag, int page, int pageMax) {
    return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, AT_THE_EDGES, flag, page, pageMax);
}

WindowFrame MyFormBase::DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                                   int bottomSpace, int barArwSpace, int flag, int page, int pageMax) {
    const Window window(*this, g, width, height, title, flag, page, pageMax);
    const WindowFrame frame = window.Measure(sideSpace, topSpace, bottomSpace);
    // A hidden window is measured and nothing more: no arrows are added to be touched, and their
    // counter stands still.
    if (Check(flag, WNDFLAG_HIDE)) return frame;

    window.DrawFrame(Check(flag, WNDFLAG_TITLE_RED));
    // The box's top bounds the arrows' touch areas even if WNDFLAG_BOX is not set and no box is
    // drawn.
    window.AddArrows(barArwSpace, ARROW_Y_TITLE_BAR, frame[WNDRET_BOX_TOP]);
    if (Check(flag, WNDFLAG_BOX)) {
        apdat_->DrawBox(g, frame[WNDRET_BOX_LEFT], frame[WNDRET_BOX_TOP], frame[WNDRET_BOX_RIGHT],
                        frame[WNDRET_BOX_BOTTOM]);
    }
    return frame;
}

WindowFrame MyFormBase::DrawNews2(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                                  int bottomSpace, int barArwSpace, int flag, int page, int pageMax) {
    const Window window(*this, g, width, height, title, flag, page, pageMax);
    const WindowFrame frame = window.Measure(sideSpace, topSpace, bottomSpace);
    // The frame goes first, as the header picture is laid over its title bar.
    window.DrawFrame(false);
    window.DrawHeader({RESEVENT_NEWS2_BG, CENTER - 1, 11, GUtil::COLOR_WHITE}, barArwSpace, frame[WNDRET_BOX_TOP]);
    return frame;
}

WindowFrame MyFormBase::DrawCrossReview(Graphics& g, int width, int height, const String& title, int sideSpace,
                                        int topSpace, int bottomSpace, int barArwSpace, int flag, int page,
                                        int pageMax) {
    const Window window(*this, g, width, height, title, flag, page, pageMax);
    const WindowFrame frame = window.Measure(sideSpace, topSpace, bottomSpace);
    // No frame is drawn here, only the picture, the title and the arrows, yet the caller gets the
    // same measured areas as from a framed window.
    window.DrawHeader({RESEVENT_CROSS_REVIEW_BG, CENTER - 1, 14, GUtil::COLOR_WHITE}, barArwSpace,
                      frame[WNDRET_BOX_TOP]);
    return frame;
}

WindowFrame MyFormBase::DrawBangumiSeisaku(Graphics& g, int width, int height, const String& title, int sideSpace,
                                           int topSpace, int bottomSpace, int barArwSpace, int flag, int page,
                                           int pageMax) {
    const Window window(*this, g, width, height, title, flag, page, pageMax);
    const WindowFrame frame = window.Measure(sideSpace, topSpace, bottomSpace);
    window.DrawHeader({RESEVENT_BANGUMISEISAKU_BG, CENTER, 14, GUtil::COLOR_BLUE}, barArwSpace, frame[WNDRET_BOX_TOP]);
    return frame;
}

}  // namespace quendrast
