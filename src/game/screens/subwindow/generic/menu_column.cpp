// A column of menu entries: its input, and how it unrolls.

#include "core/config.h"
#include "game/screens/subwindow/generic/menu.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/ui/form_manager.h"

namespace quendrast::windows {
namespace {

// Handles a menu form's input frame by frame and paints its columns. FrameMenu advances the
// unrolling, redraws the forms, moves the cursor and turns a press into the chosen entry or a step
// back; DrawMenu has a ColumnPainter draw one column and add its rows' touch areas. Entries lie in
// menus_, and in submenus_ for an open second column, which takes cursor and choice as long as it
// isn't empty. GetMenuColumnBox places a column for the painter and for the main menu's summary
// alike, so the two agree on where it stands.
constexpr int UNROLL_FRAMES = 3;
constexpr FixedArray COLUMN_WIDTHS{82, 75, 42, 75};
// The main column's entries, by the frame of their icon.
constexpr FixedArray<int, 6> ICON_ORDER{MENU_BANGUMI, MENU_STAFF, MENU_ACTION, MENU_RANKUP, MENU_INFO, MENU_SYSTEM};
constexpr int OUTLINE = Rgb(43, 43, 43);
constexpr int RIVALS_FEET = 49;
// How far a finger reaches a row of the main column beside it.
constexpr int MAIN_ROW_MARGIN_LEFT = 40;
constexpr int MAIN_ROW_REACH_RIGHT = 60;
constexpr int MAIN_ROW_MARGIN_Y =
    10;  // below the top of the schedule's entry, so that no head reaches the balloon's label

// ---- Input ----

// In the main menu and its children, right and left also open and close a column.
bool BelongsToMainMenu(const SubForm& form) {
    if (form.type_ == SubForm::TYPE_MAIN_MENU) return true;
    const int index = form.formMan_->GetFormIndex(&form);
    const Ref<SubForm> below = index > 0 ? RefCast<SubForm>(form.formMan_->GetForm(index - 1)) : nullptr;
    return below && below->type_ == SubForm::TYPE_MAIN_MENU;
}

bool MoveCursor(SubForm& form) {
    const bool inSubColumn = !form.submenus_.IsEmpty();
    int& cursor = inSubColumn ? form.select2_ : form.select_;
    const int from = cursor;
    // Unlike a list, a column takes both keys in one frame, up first.
    const int count = (inSubColumn ? form.submenus_ : form.menus_).Size();
    // With six entries, up from 0 gives 5. If both keys repeat in one frame the steps cancel out,
    // and the cursor counts as not moved.
    if (KeyRepeats(KEY_UP)) cursor = Wrap(cursor - 1, count);
    if (KeyRepeats(KEY_DOWN)) cursor = Wrap(cursor + 1, count);
    return cursor != from;
}

SubForm::MenuEntry Choose(SubForm& form) {
    if (form.IsMainMenu()) {
        // Sets the state only; the main menu's Update fills submenus_ afterwards. So the first
        // press returns the category and the next one a command.
        form.mainMenuState_ = SubForm::MAINMENU_STATE_OPEN_SUBMENU;
        form.frame_ = UNROLL_FRAMES;
    }
    return form.submenus_.IsEmpty() ? form.menus_[form.select_] : form.submenus_[form.select2_];
}

void GoBack(SubForm& form, int result) {
    if (form.IsMainMenu()) {
        form.submenus_.Clear();
        form.select2_ = form.frame2_ = 0;
        // The state before this press decides: with commands open, the first step back just rolls
        // them up, and the second closes the menu with the result.
        const int state = std::exchange(form.mainMenuState_, SubForm::MAINMENU_STATE_CLOSE_SUBMENU);
        if (state == SubForm::MAINMENU_STATE_OPEN_SUBMENU) return;
        form.mainMenuSelectOld_ = -1;
    }
    form.Pop(result);
}

// ---- Drawing ----

bool IsSubColumn(const SubForm& form, int kind) { return kind == COLUMN_SUB && !form.submenus_.IsEmpty(); }

// Paints one column for one drawing. The constructor settles which list, cursor and unrolling
// count apply; Paint then draws frame, rows and marks inside the clip, and the balloon and hands
// outside it.
class ColumnPainter {
public:
    ColumnPainter(Graphics& g, SubForm& form, int kind)
        : g_(g),
          form_(form),
          kind_(kind),
          sub_(IsSubColumn(form, kind)),
          entries_(sub_ ? form.submenus_ : form.menus_),
          cursorRow_(sub_ ? form.select2_ : form.select_),
          unrolled_(sub_ ? form.frame2_ : form.frame_),
          width_(COLUMN_WIDTHS[kind]),
          rowHeight_(form.menuHeight_) {
        const Rect box = GetMenuColumnBox(form, g, kind);
        left_ = box.X;
        top_ = box.Y;
    }

    void Paint(bool cursor) const {
        Array<MenuMarks> marks(entries_.Size());
        for (int i = 0; form_.IsMainMenu() && i < marks.Size(); i++) marks[i] = GetMenuMarks(entries_[i].id);
        {
            // DrawFrame narrows the clip, and the scope takes that back before the balloon and the
            // hand are drawn beside the column.
            ClipScope clip(g_);
            DrawFrame();
            for (int i = 0; i < entries_.Size(); i++) {
                DrawRow(i, marks[i]);
                DrawMarks(GetRowTop(i), marks[i]);
            }
        }
        // Where the guide points into the column, its hand stands alone: the chosen row's colour shows the cursor.
        bool guided = false;
        // All rows are looked at first, as a guided row further down must already hide the
        // cursor's own hand in a row above.
        for (int i = 0; i < marks.Size(); i++) guided = guided || marks[i].guided;
        for (int i = 0; i < entries_.Size(); i++) {
            if (entries_[i].id == MENU_BANGUMI_HYOU && unrolled_ == UNROLL_FRAMES) DrawRivals(GetRowTop(i));
            if (cursor && form_.ShowsCursor()) DrawPointer(i, marks[i].guided, guided);
        }
    }

private:
    // Multiplies before it divides: 82 gives 27, 54 and 82 over the three frames, while dividing
    // first would end at 81.
    int Unroll(int length) const { return length * unrolled_ / UNROLL_FRAMES; }
    int GetRowTop(int row) const { return top_ + rowHeight_ * row; }
    int GetRight() const { return left_ + width_; }

    // Leaves the clip at what has unrolled.
    void DrawFrame() const {
        const int height = entries_.Size() * rowHeight_;
        g_.DrawRect(left_, top_, Unroll(width_), Unroll(height + 2), OUTLINE);
        g_.DrawRect(left_, top_, Unroll(width_ - 1), Unroll(height + 1), Rgb(59, 93, 133));
        g_.FillRect(left_, top_, Unroll(width_), 1, OUTLINE);
        // Once unrolled the column sets no clip, so a mark may stick out over its edge, such as a
        // new mark one pixel above the top row.
        if (unrolled_ < UNROLL_FRAMES) g_.SetClip(left_, top_, Unroll(width_), Unroll(height + 2));
    }

    // The chosen row lifts its name by a pixel, but not under a new mark, which has no pixel to spare above it.
    void DrawRow(int row, const MenuMarks& marks) const {
        const SubForm::MenuEntry& entry = entries_[row];
        const bool selected = row == cursorRow_;
        const bool lifted = selected && !(marks.isNew && kind_ != COLUMN_MAIN);
        const int y = GetRowTop(row);
        // Each kind of column has two frames, plain and chosen: COLUMN_SUB is 3, so its chosen row
        // takes frame 7.
        AppData::DrawSebScale(g_, left_ + 1, y + 1, UifSprite(RESUIF_MENU), 2 * kind_ + (selected ? 1 : 0),
                              Unroll(width_ - 2), rowHeight_);
        AddRowArea(row);

        const int color = !entry.available ? Rgb(192, 192, 192) : selected ? BLACK : WHITE;
        const int middle = y + (lifted ? 14 : 15);
        if (kind_ != COLUMN_MAIN) {
            DrawLabelIn(g_, MENU_STR[entry.id], left_ + 5, middle, width_ - 10, color, LEFT_MIDDLE);
            return;
        }
        DrawLabelIn(g_, MENU_STR[entry.id], left_ + 24, middle, width_ - 27, color, CENTER_MIDDLE);
        const int inset = rowHeight_ == SubForm::MENUHEIGHT_L ? 0 : 1;
        const int size = 20 - 3 * inset;
        // The icon goes by id, not by row: without the rank-up entry MENU_INFO is row 3 but still
        // takes frame 4.
        AppData::DrawSebScale(g_, left_ + 3 + inset, y + 4 + inset, UifSprite(RESUIF_ICON_MENU),
                              ICON_ORDER.IndexOf(entry.id), size, size);
    }

    int GetReachRight(const Rect& area) const {
        const std::optional<Rect> summary = GetShownSummaryBox(form_, g_);
        const Rect reach(area.X, area.Y - MAIN_ROW_MARGIN_Y, area.Width + MAIN_ROW_REACH_RIGHT,
                         area.Height + 2 * MAIN_ROW_MARGIN_Y);
        const bool beside = summary && reach.X < summary->GetRight() && summary->X < reach.GetRight() &&
                            reach.Y < summary->GetBottom() && summary->Y < reach.GetBottom();
        if (!beside) return MAIN_ROW_REACH_RIGHT;
        // The reach ends where the summary begins: for a row ending at 82 and a summary starting
        // at 120 it is 38. A summary that starts left of the row's end gives 0.
        return std::clamp(summary->X - area.GetRight(), 0, MAIN_ROW_REACH_RIGHT);
    }

    void AddRowArea(int row) const {
        Rect area(left_, GetRowTop(row), width_, rowHeight_);
        // The row number is packed with a flag that names the cursor it is for: VALUE_SELECT for
        // the entries in menus_, VALUE_SELECT2 for the main menu's commands.
        if (!form_.IsMainMenu()) {
            AddTouch(g_, GameView::ID_SUBMENU, area, GameView::VALUE_SELECT | row, Margins(40, 40, 10, 10));
        } else if (kind_ == COLUMN_MAIN) {
            // A finger reaches a main row from well beside the column, but not over the station's summary where that
            // stands beside it; a mouse only on the row as drawn.
            AddTouch(g_, GameView::ID_MAINMENU, area, GameView::VALUE_SELECT | row,
                     Margins(MAIN_ROW_MARGIN_LEFT, GetReachRight(area), MAIN_ROW_MARGIN_Y, MAIN_ROW_MARGIN_Y));
        } else {
            AddTouch(g_, GameView::ID_SUBMENU, area, GameView::VALUE_SELECT2 | row);
        }
    }

    // In the main column the new mark sits on the icon; elsewhere above the name. The count sits on the row's top
    // right corner, clear of the name's letters.
    void DrawMarks(int y, const MenuMarks& marks) const {
        const int newY = kind_ == COLUMN_MAIN ? y + 1 : y - 1;
        if (marks.isNew) ComSprite(RESCOM_NEW)->Draw(g_, left_ + 2, newY, form_.draw_ / 10);
        if (!marks.urgent) {
            SubForm::DrawWakuNum(g_, GetRight() - 7, y + 3, marks.count);
        } else if (Blinks(form_.draw_, 10)) {
            ComSprite(RESCOM_SURPRISE)->DrawAnchor(g_, GetRight() - 7, y + 1 + rowHeight_ / 2, 0, CENTER_MIDDLE);
        }
    }

    // The presenters of the rival programmes, in a balloon beside the schedule's entry. Beaten ones are faded.
    void DrawRivals(int y) const {
        if (!Game().CheckAlreadyEvent(EventData::ID_BANGUMIHYOU_DOUNYUU2)) return;
        const AreaData& area = *Game().areaData_[SaveInt(SAVEI_LAST_AREA)];
        if (area.IsAllWin()) return;
        UifSprite(RESUIF_FUKIDASHI_URABANGUMI)->Draw(g_, GetRight() + 4, y + 1, 0);
        DrawLabelIn(g_, u"裏番組", GetRight() + 8, y + 10, 66, DARK_BLUE, CENTER_MIDDLE);
        for (int slot = 0; slot < area.win_.Size(); slot++) {
            AlphaScope faded(g_, 128, area.win_[slot]);
            area.GetRivalChara(slot)->Draw(g_, GetRight() + 20 + 14 * slot, y + RIVALS_FEET, RESBODY_STAND_D, 0);
        }
    }

    void DrawPointer(int row, bool guided, bool columnGuided) const {
        const bool onTheRight = left_ < SCREEN_CENTER;
        const int x = onTheRight ? GetRight() + (kind_ == COLUMN_NARROW ? 5 : 2) : left_ - 2;
        const int y = GetRowTop(row) + 13;
        if (guided) {
            UifSprite(RESUIF_FINGER_BIG_L)->Draw(g_, x - 4, y, Blinks(form_.draw_, 10) ? 0 : 1);
        } else if (row == cursorRow_ && !columnGuided) {
            const Ref<Seb>& finger = ComSprite(onTheRight ? RESCOM_FINGER_L : RESCOM_FINGER_R);
            finger->Draw(g_, GUtil::KeepOnScreen(g_, *finger, x), y);
        }
    }

    Graphics& g_;
    SubForm& form_;
    int kind_;
    // False for COLUMN_SUB too while submenus_ is empty; entries, cursor and unrolling then come
    // from the form's first list, drawn in that column's style.
    bool sub_;
    const Array<SubForm::MenuEntry>& entries_;
    int cursorRow_;
    int unrolled_;  // of UNROLL_FRAMES
    int width_;
    int rowHeight_;
    int left_ = 0;
    int top_ = 0;
};

}  // namespace

Rect GetMenuColumnBox(const SubForm& form, const Graphics& g, int kind) {
    const bool sub = IsSubColumn(form, kind);
    const int width = COLUMN_WIDTHS[kind];
    const int height = (sub ? form.submenus_ : form.menus_).Size() * form.menuHeight_ + 2;
    // Moves left just as far as the column would overhang the view: a width of 75 at origin 180 in
    // a view of 240 gives -15, while at origin 100 it stays 0.
    int left = std::min(0, form.view_->GetGameWidth() - width - g.GetOriginX());
    // Commands start level with the chosen category but rise if they would run off the bottom. Row
    // 4 at a height of 30 asks for 120; a column 152 high at origin 20 in a view of 240 gets 68.
    const int top =
        std::min(sub ? form.select_ * form.menuHeight_ : 0, form.view_->GetGameHeight() - height - g.GetOriginY());
    if (sub) left += COLUMN_WIDTHS[COLUMN_MAIN] - 1;
    if (form.view_->GetSensorHousing() == Alignment::Left) left += 25;
    return {left, top, width, height};
}

void TapOutsideToGoBack() {
    // Has the lowest priority, so that the rows' own areas win where they overlap with it.
    GameView::AddTouch(GameView::ID_KEYCLICK, KEYID_SOFT2, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

}  // namespace quendrast::windows

namespace quendrast {

using namespace windows;

Ref<SubForm> SubForm::MakeSubMenu(int type, int x, int y, int menuIndex) {
    const Ref<SubForm> menu = MakeRef<SubForm>(type, x, y);
    // UpdateMenuLayout locks this before use; a child whose parent is gone is laid out like a menu
    // that stands alone.
    menu->submenuParent_ = Self<SubForm>();
    menu->submenuIndex_ = menuIndex;
    return menu;
}

void SubForm::AddMenu(int menuId, bool available) { menus_.Add({menuId, available}); }

void SubForm::AddSubMenu(int menuId, bool available) { submenus_.Add({menuId, available}); }

// Yields the entry on the frame it is chosen and nothing otherwise, also after a step back. It
// doesn't look at whether the entry is available, so the caller has to.
std::optional<SubForm::MenuEntry> SubForm::FrameMenu(int backResult) {
    frame_ = std::min(frame_ + 1, UNROLL_FRAMES);
    if (!submenus_.IsEmpty()) frame2_ = std::min(frame2_ + 1, UNROLL_FRAMES);
    formMan_->DrawAllForms();

    // MoveCursor must stand first: behind BelongsToMainMenu it would be skipped in other menus,
    // and their cursor would stand still. A frame that moves the cursor ignores left and right.
    const bool sideways = !MoveCursor(*this) && BelongsToMainMenu(*this);
    if (SelectPressed() || (sideways && canvas_->CheckKeyPulse(KEY_RIGHT))) return Choose(*this);
    if (SoftKeyPressed(SOFT_MODORU) || (sideways && canvas_->CheckKeyPulse(KEY_LEFT))) {
        GoBack(*this, backResult);
    } else if (SoftKeyPressed(SOFT_SITE)) {
        if (const std::optional<String> failure = OpenPage(Config::URL_SITE)) Push(*failure);
    }
    return std::nullopt;
}

void SubForm::DrawMenu(Graphics& g, int kind, bool cursor) { ColumnPainter(g, *this, kind).Paint(cursor); }

void SubForm::UpdateMenuLayout() {
    int room = view_->GetGameHeight();
    // The pad covers part of the view, so its share is converted to the view's scale: with a pad
    // scale of 2 and a view scale of 1, 88 + 10 = 98 are taken off.
    if (pad_->IsOverlapStyle()) room -= ToInt(pad_->GetScaleRatio() * 44 / view_->GetScaleRatio() + 10);

    if (const Ref<SubForm> parent = submenuParent_.lock()) {
        menuHeight_ = room < parent->y_ + parent->menus_.Size() * MENUHEIGHT_M ? MENUHEIGHT_M : MENUHEIGHT_L;
        // Needs the row height chosen just above: at 30, index 2 puts the child 58 below its
        // parent's y_.
        y_ = parent->y_ + (menuHeight_ - 1) * submenuIndex_;
    } else {
        // Takes the tall rows as long as the whole column fits; filling the room exactly still
        // counts as fitting.
        menuHeight_ = room < y_ + menus_.Size() * MENUHEIGHT_L ? MENUHEIGHT_M : MENUHEIGHT_L;
    }
}

}  // namespace quendrast
