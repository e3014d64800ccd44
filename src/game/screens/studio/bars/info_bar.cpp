// The bar under the map: what it holds, its focus, its frame and its touch areas.
#include "game/screens/studio/bars/info_bar.h"

#include "game/screens/studio/paint.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/ui/form_manager.h"

namespace quendrast {

using namespace studio;

namespace {

// Lists the entries of the bar, draws its frame and the rows scrolled into view, registers its
// touch areas and makes the window that belongs to an entry. Two values steer it: the saved
// SAVEI_INFOSCROLL is the index of the focused entry, and scrollPosition_ is where the bar stands,
// with INFO_STEP units to an entry. Key input moves the focus, and SlideInfoBar then brings the
// scroll position after it. Before the rows are drawn, the windows above the form are gathered
// into a BarCover, which the text helpers consult through InfoRow.
constexpr int HEIGHT = GameForm::BOTTOM_INFO_BAR_HEIGHT;
constexpr int SLIDE_MIN = 5;
constexpr int SLIDE_MAX = 25;
constexpr int DRAG_STEP = 10;

// The frames of RESUIF_INTERFACE.
constexpr int BAR_FRAME = 0;
constexpr int PRESSED_BAR_FRAME = 1;
constexpr int LEFT_WING_FRAME = 2;
constexpr int RIGHT_WING_FRAME = 3;
constexpr int WING_WIDTH = 137;

// Side soft keys take their width from both ends, and the bar is centred in what is left. If 20
// pixels of BASE_WIDTH are lost, left is 10 and squeeze is 0.9; from 40 lost pixels on, squeeze
// stays at 0.8.
struct BarLayout {
    explicit BarLayout(const GameForm& form) : screen(form) {
        width = std::min(screen.width - 2 * form.view_->GetSideSoftWidth(), BASE_WIDTH);
        left = (BASE_WIDTH - width) / 2;
        squeeze = GameForm::RateConvert(BASE_WIDTH - width, 0, 40, 1, 0.8F, true);
    }

    Screen screen;
    int width;
    int left;
    float squeeze;
};

// There must be at least one entry, or the upper bound would fall below 0. GetInfoContents
// guarantees this by always starting with INFO_ZENTAI. When entries disappear, the position falls
// back to the last one left.
void ClampScroll(GameForm& form, int entries) {
    form.scrollPosition_ = std::clamp(form.scrollPosition_, 0, (entries - 1) * GameForm::INFO_STEP);
}

// The wings fill a screen that is wider than the bar: a much wider one by stretching them to its edges, a little
// wider one at their own size, the left one tucked a little under the bar.
void DrawWings(Graphics& g, const BarLayout& bar, const Ref<Seb>& picture) {
    constexpr int STRETCH_MARGIN = 129;
    constexpr int WING_TUCK = 2;
    const int top = bar.screen.infoTop;
    const float margin = (GameForm::VIEW_W - BASE_WIDTH * bar.squeeze) * 0.5F;
    if (margin >= STRETCH_MARGIN) {
        GUtil::DrawSebScale(g, -(margin + 1), top, picture, LEFT_WING_FRAME, margin + 1, HEIGHT);
        GUtil::DrawSebScale(g, bar.width, top, picture, RIGHT_WING_FRAME, margin + 1, HEIGHT);
        return;
    }
    ImageClipScope inView(g, GameForm::VIEW_X - g.GetOriginX(), GameForm::VIEW_Y, GameForm::VIEW_W + 2,
                          GameForm::VIEW_H);
    // At full width this puts the wing's right edge at x 2, so two pixels of it lie under the bar,
    // which DrawFrame draws afterwards.
    const int leftWing = BASE_WIDTH - bar.width + WING_TUCK - WING_WIDTH;
    GUtil::DrawSebScale(g, leftWing, top, picture, LEFT_WING_FRAME, WING_WIDTH, HEIGHT);
    GUtil::DrawSebScale(g, bar.left + bar.width, top, picture, RIGHT_WING_FRAME, WING_WIDTH, HEIGHT);
}

void DrawFrame(const GameForm& form, Graphics& g, const BarLayout& bar) {
    GLRenderScope batch(g);
    const Ref<Seb>& picture = Uif(RESUIF_INTERFACE);
    if (GameForm::VIEW_W >= BASE_WIDTH) DrawWings(g, bar, picture);
    // A touch that has turned into a scroll no longer counts as a press.
    const bool pressed = form.view_->CheckFirstTouch(GameView::ID_BOTTOMBAR) && !form.bottomBarScrollMode_;
    AppData::DrawSebScale(g, bar.left, bar.screen.infoTop, picture, pressed ? PRESSED_BAR_FRAME : BAR_FRAME, bar.width,
                          -1);
}

// An on-air id is INFO_ON_AIR plus an index into bangumiList_, so INFO_ON_AIR + 2 is the programme
// at index 2. Smaller ids must not be passed.
Bangumi& OnAir(int contentsId) { return *Game().bangumiList_[contentsId - GameForm::INFO_ON_AIR]; }

void DrawRows(GameForm& form, Graphics& g, const BarLayout& bar, const Array<int>& contents, const BarCover& cover) {
    const int top = bar.screen.infoTop;
    ClipScope clip(g, 0, top + 1, bar.screen.width, HEIGHT);
    MatrixScope squeezed(g, Matrix::Scale(bar.squeeze, 1), bar.squeeze < 1);
    OriginScope origin(g, bar.left, 0, true);
    for (int i = 0; i < contents.Size(); i++) {
        // Multiplying before dividing keeps the whole-number division from losing the positions
        // between entries. Halfway from entry 0 to entry 1, the first stands half a bar above top
        // and the second half a bar below.
        const InfoRow row{form, g, top - form.scrollPosition_ * HEIGHT / GameForm::INFO_STEP + HEIGHT * i, bar.squeeze,
                          cover};
        if (row.y >= top + HEIGHT || row.y + HEIGHT < top) continue;
        if (contents[i] == GameForm::INFO_ZENTAI) DrawYearRow(row);
        if (contents[i] == GameForm::INFO_MAKING) DrawProductionRow(row, Programme());
        // This comparison needs the ids of the other two entries to lie below INFO_ON_AIR, or they
        // would be taken for list indices too.
        if (contents[i] >= GameForm::INFO_ON_AIR) DrawBroadcastRow(row, OnAir(contents[i]));
    }
}

// In the studio phase the scroll bar goes with the main buttons: with no button row, or none
// visible in it, there is no scroll bar.
bool WantsScrollBar(const GameForm& form, int entries) {
    if (form.state_ == GameForm::STATE_MAIN) return entries > 1;
    if (!Game().bangumi_ || Programme().phase_ != Bangumi::PHASE_STUDIO) return true;
    const auto& row = form.buttons_->mainBtnList_;
    return row && AnyOf(*row, [](const Ref<SButton>& button) { return button->Visible(); });
}

void AddTouchAreas(const GameForm& form, Graphics& g, const BarLayout& bar, int entries) {
    if (form.state_ != GameForm::STATE_MAIN && form.state_ != GameForm::STATE_STUDIO) return;
    // A tap anywhere hurries a sponsor along.
    if (form.state_ == GameForm::STATE_STUDIO && Game().bangumi_ && Programme().IsRunEffSponsor()) {
        GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
    }
    // The sponsor's tap is registered before this return, so it still works while the bar itself
    // takes no touches.
    if (form.IsSuspendMake() || form.mode_ != GameForm::MODE_NONE) return;

    const int top = bar.screen.infoTop;
    GameView::AddTouch(g, GameView::ID_BOTTOMBAR, GameForm::VIEW_X, top, BASE_WIDTH, HEIGHT, GameView::VALUE_SCROLL,
                       TouchOption::Drag(0, DRAG_STEP, TouchOption::FLAG_MAX_PRIORITY));
    // The bar's own area is already registered here, so an inactive form loses only the scroll
    // bar.
    if (!form.Active() || !WantsScrollBar(form, entries)) return;
    const Rect strip(SCROLL_BAR_LEFT - bar.left, top + 4, 3, 37);
    GameView::AddTouch(g, GameView::ID_VSCROLLBAR, strip.X, strip.Y, strip.Width, strip.Height, GameView::VALUE_SCROLL,
                       TouchOption::Create({entries, 1, GameView::VALUE_VALUE1})->Margin(0, 40, 0, 0));
    GameView::AddTouch(g, GameView::ID_SCROLLBG, strip.X, strip.Y, strip.Width, strip.Height, 0,
                       TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(0, 20, 0, 0));
}

}  // namespace

// Ids keep the programme's index in bangumiList_, not its place in the bar. If the second of three
// programmes is a back number, the result is INFO_ZENTAI, INFO_ON_AIR, INFO_ON_AIR + 2, then
// INFO_MAKING if there is one. An entry's position can therefore change while its id stays the
// same.
Array<int> GameForm::GetInfoContents() const {
    const AppData& game = Game();
    Array<int> contents{INFO_ZENTAI};
    for (int i = 0; i < OnAirCount(); i++) {
        if (game.bangumiList_[i]->state_ != Bangumi::STATE_BACKNUMBER) contents.Add(INFO_ON_AIR + i);
    }
    if (game.bangumi_ && (buildSetMode_ || game.CheckMakingBangumi())) contents.Add(INFO_MAKING);
    return contents;
}

int GameForm::GetFocusContents() const {
    const Array<int> contents = GetInfoContents();
    // The list may have shrunk since the focus was saved, so the index is limited for this lookup
    // without changing the saved value: a focus of 3 with two entries reads entry 1.
    return contents[std::clamp(SaveInt(SAVEI_INFOSCROLL), 0, contents.Size() - 1)];
}

// Sets focus and scroll position together, so the bar jumps to the entry without sliding. An id
// that is not in the bar changes nothing.
void GameForm::FocusInfo(int contentsId) {
    const int index = GetInfoContents().IndexOf(contentsId);
    if (index == -1) return;
    SaveInt(SAVEI_INFOSCROLL) = index;
    scrollPosition_ = index * INFO_STEP;
}

void GameForm::DrawInfo(Graphics& g) {
    const Array<int> contents = GetInfoContents();
    ClampScroll(*this, contents.Size());
    const BarLayout bar(*this);
    const BarCover cover = FindWindowCover(*this, g, bar.left);
    DrawFrame(*this, g, bar);
    DrawRows(*this, g, bar, contents, cover);

    const int focus = SaveInt(SAVEI_INFOSCROLL);
    // The first test also keeps contents[focus] in range: ClampScroll has limited the position to
    // the last entry, so a focus beyond it can never match. The balloon waits until the bar has
    // come to rest, and it is drawn here because it rises above the area to which DrawRows clips.
    if (scrollPosition_ == focus * INFO_STEP && contents[focus] >= INFO_ON_AIR) {
        OriginScope origin(g, bar.left, 0, true);
        DrawBroadcastBalloon({*this, g, bar.screen.infoTop, bar.squeeze, cover}, OnAir(contents[focus]), bar.width);
    }
    AddTouchAreas(*this, g, bar, contents.Size());
}

// Maps x linearly from one range to the other; the target range may run downwards. For example, 10
// in 0 to 40 becomes 0.95 in 1 to 0.8. An empty source range gives toMin instead of dividing by
// zero, and without limit the result may leave the target range.
float GameForm::RateConvert(float x, float fromMin, float fromMax, float toMin, float toMax, bool limit) {
    if (fromMax == fromMin) return toMin;
    const float share = (x - fromMin) / (fromMax - fromMin);
    return std::lerp(toMin, toMax, limit ? std::clamp(share, 0.0F, 1.0F) : share);
}

namespace studio {

namespace {

// Where a box of this size stands that is drawn at (x, y) with this anchor; without a vertical part y is its top.
RectF Anchored(float x, float y, float width, float height, int anchor) {
    // Each anchor bit moves the box from the given point: a centred box 40 wide at x 100 starts at
    // 80.
    if (anchor & Graphics::ANCHOR_CENTER) x -= width / 2;
    if (anchor & Graphics::ANCHOR_RIGHT) x -= width;
    if (anchor & Graphics::ANCHOR_MIDDLE) y -= height / 2;
    if (anchor & Graphics::ANCHOR_BOTTOM) y -= height;
    return {x, y, width, height};
}

}  // namespace

// Converts the areas of the windows above this form into the bar's coordinates, whose origin is at
// left. The transform of two points one unit apart gives the scale: with a scale of 2 and the
// corner at 20, a window edge at 60 becomes 20. It has to run before the origin is shifted for the
// rows, since left is added here.
BarCover FindWindowCover(const GameForm& form, const Graphics& g, int left) {
    BarCover cover;
    const FormManager& forms = *form.formMan_;
    const PointF corner = g.GetTransPoint(static_cast<float>(left), 0);
    const PointF unit = g.GetTransPoint(static_cast<float>(left + 1), 1);
    const float scaleX = unit.X - corner.X;
    const float scaleY = unit.Y - corner.Y;
    if (scaleX <= 0 || scaleY <= 0) return cover;
    for (int i = forms.GetFormIndex(&form) + 1; i < forms.GetFormsNum(); i++) {
        const Ref<SubForm> window = RefCast<SubForm>(forms.GetForm(i));
        if (!window) {
            // The extent of this form is not known, so the whole bar counts as covered. The same
            // holds below for a drawn window that has no drawnArea_.
            cover.everywhere = true;
            continue;
        }
        if (!window->IsDrawn()) continue;
        if (!window->drawnArea_) {
            cover.everywhere = true;
            continue;
        }
        const Rectangle& area = *window->drawnArea_;
        if (area.Width() <= 0 || area.Height() <= 0) continue;
        cover.areas.Add(RectF((area.left - corner.X) / scaleX, (area.top - corner.Y) / scaleY, area.Width() / scaleX,
                              area.Height() / scaleY));
    }
    return cover;
}

// Boxes that only share an edge do not overlap: an area ending at x 50 does not hide a box
// starting there.
bool BarCover::Hides(const RectF& box) const {
    return everywhere || AnyOf(areas, [&](const RectF& area) {
               return area.X < box.GetRight() && box.X < area.GetRight() && area.Y < box.GetBottom() &&
                      box.Y < area.GetBottom();
           });
}

RectF InfoRow::TextBox(const String& text, float x, float y, int anchor) const {
    return Anchored(x, y, g.StringWidthF(text), static_cast<float>(g.GetFont().GetHeight()), anchor);
}

// A text fitted into a box of this width stands within it.
RectF InfoRow::FittedBox(float x, float y, float width, int anchor) const {
    const float height = static_cast<float>(g.GetFont().GetHeight());
    // For a fitted text x is the left edge of the available width, even when the text is centred
    // within it. The horizontal anchor bits are dropped so that the box is not shifted a second
    // time; the vertical ones still apply.
    return Anchored(x, y, width, height, anchor & ~(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT));
}

RectF InfoRow::NumberBox(int sheet, std::int64_t value, float x, float y, int anchor, const String& header,
                         const String& footer) const {
    // Header and footer count one glyph for each character, so 12 with the footer ":" is three
    // glyphs wide.
    const int glyphs = Length(header) + Length(Concat(value)) + Length(footer);
    return Anchored(x, y, static_cast<float>(glyphs * GlyphWidth(sheet)), static_cast<float>(GlyphHeight(sheet)),
                    anchor);
}

void DrawBarString(const InfoRow& row, const String& text, float x, float y, int anchor, int color) {
    if (row.Shows(row.TextBox(text, x, y, anchor))) row.g.DrawString(text, x, y, anchor, color);
}

void DrawBarFitted(const InfoRow& row, const String& text, float x, float y, float width, int color, int anchor) {
    if (row.Shows(row.FittedBox(x, y, width, anchor))) DrawFitted(row.g, text, x, y, width, color, anchor);
}

void DrawBarNumber(const InfoRow& row, int sheet, std::int64_t value, float x, float y, int anchor,
                   const String& header, const String& footer) {
    if (row.Shows(row.NumberBox(sheet, value, x, y, anchor, header, footer))) {
        DrawNumber(row.g, sheet, value, x, y, anchor, header, footer);
    }
}

// Only the focus changes here, and it stops at either end of the list. The scroll position follows
// through SlideInfoBar.
void MoveInfoFocus(GameForm& form) {
    int& focus = SaveInt(SAVEI_INFOSCROLL);
    focus = std::clamp(focus - RepeatedStep(*form.canvas_, KEY_DOWN, KEY_UP), 0, form.GetInfoContents().Size() - 1);
}

void SlideInfoBar(GameForm& form) {
    const int distance = SaveInt(SAVEI_INFOSCROLL) * GameForm::INFO_STEP - form.scrollPosition_;
    if (distance == 0) return;
    // Each call covers half the remaining distance, within the limits, and the clamp below
    // prevents overshooting. A distance of 60 is covered in steps of 25, 17, 9, 5 and 4.
    const int step = std::clamp(std::abs(distance) / 2, SLIDE_MIN, SLIDE_MAX);
    form.scrollPosition_ += std::clamp(distance, -step, step);
    ClampScroll(form, form.GetInfoContents().Size());
}

Ref<SubForm> MakeInfoWindow(int contentsId) {
    if (contentsId == GameForm::INFO_ZENTAI) return MakeRef<SubForm>(SubForm::TYPE_ZENTAI);
    if (contentsId == GameForm::INFO_MAKING) {
        // buildSetMode_ alone can put INFO_MAKING in the bar, so this entry may exist without a
        // window, and callers must expect null.
        return Game().CheckMakingBangumi() ? MakeRef<SubForm>(SubForm::TYPE_BANGUMI_INFO) : nullptr;
    }
    const int index = contentsId - GameForm::INFO_ON_AIR;
    if (!Game().bangumiList_.HasIndex(index)) return nullptr;
    const auto window = MakeRef<SubForm>(SubForm::TYPE_BACKNUMBER_INFO);
    window->list1_ = {index};
    return window;
}

int GetInfoBarReach(const GameForm& form) {
    // The balloon's top stands 16 above its tail, whose tip hops from the bar's top to a pixel above it.
    constexpr int BALLOON_RISE = 16;
    const int top = Screen(form).infoTop;
    // The room for the balloon depends on the focused entry, not on the scroll position, so it is
    // already kept while the bar is sliding there. With infoTop at 300 the reach is 284. The rise
    // must agree with the one in DrawBroadcastBalloon.
    return form.GetFocusContents() >= GameForm::INFO_ON_AIR ? top - BALLOON_RISE : top;
}

}  // namespace studio
}  // namespace quendrast
