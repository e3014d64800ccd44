/*
 * Draws the station's fans as a grid of age rows and gender columns, with the total above and the
 * growth below. DrawFanWindow calls the helpers from top to bottom, and they read the stage from
 * the form's mode_ and frame_, the pending change from list1_ and the counts from Game().fan_. The
 * drawing writes none of these: the window's update moves the stages and adds list1_ to fan_. Both
 * arrays share one index, age * GENDER_END + gender.
 */
#include "game/screens/subwindow/reports/fan_table.h"

#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

constexpr int CELL_HEIGHT = 16;
constexpr int ROW_PITCH = 20;

// Under TYPE_ZENTAI neither mode_ nor list1_ is read, so that window can leave list1_ empty.
bool ShowsChange(const SubForm& form) { return form.type_ != SubForm::TYPE_ZENTAI; }

int GetTotal(const SubForm& form) {
    // The total jumps only after the roll has ended: 1200 fans with changes summing to 35 read
    // 1200 through FANS_BEFORE and FANS_ROLLING, then 1235.
    const bool changed = ShowsChange(form) && form.mode_ == FANS_AFTER;
    return Util::Sum(Game().fan_) + (changed ? Util::Sum(form.list1_) : 0);
}

// The cells of the age group's name, its men and its women; row 0 is the heading.
Array<Rect> GetCells(const Edges& box, int row) {
    // The columns and their two gaps fill the width exactly: 50 + 75 + 75 + 2 * 2 = 204. Row 3
    // starts at box.top + 64.
    return GUtil::SplitRectH({box.left + 5, box.top + 4 + ROW_PITCH * row, 204, CELL_HEIGHT}, 2, {50, 75, 75});
}

void DrawTotal(Graphics& g, const SubForm& form, const Window& window) {
    const Edges& box = window.box;
    const Ref<Seb>& badge = ComSprite(RESCOM_GRADE);
    const int y = window.headerY + 6;
    const String total = PeopleText(GetTotal(form));
    // The line is laid out from the right: the total first, the badge 3 pixels before it, and the
    // name in what is left.
    const int badgeRight = box.right - g.StringWidth(total) - 3;
    // A long name is pressed to end short of the badge.
    const int room = badgeRight - WidthOf(badge, Game().GetFanRank()) - 4 - box.left;
    DrawLabelIn(g, Text(u"<0>のファン", StationName()), box.left, y, room, BLACK, LEFT_MIDDLE);
    DrawLabel(g, total, box.right, y, BLACK, RIGHT_MIDDLE);
    badge->DrawAnchor(g, badgeRight, y - 1, Game().GetFanRank(), RIGHT_MIDDLE);
}

// A gender's word and its figure are centred together, a little apart.
void DrawHeading(Graphics& g, const Array<Rect>& cells) {
    constexpr int GAP = 3;
    const Ref<Seb>& figure = ComSprite(RESCOM_GENDER);
    for (int column = 0; column < cells.Size(); column++) {
        const Rect& cell = cells[column];
        const int gender = column - 1;
        const String& text = gender < 0 ? u"客層" : Character::GENDERNAMES[gender];
        GUtil::FillRect3(g, cell.X, cell.Y, cell.Width, cell.Height, Rgb(214, 192, 76), WHITE, Rgb(255, 251, 141));
        if (gender < 0) {
            DrawLabelIn(g, text, cell.X + 2, cell.GetCenter().Y, cell.Width - 4, BLACK, CENTER_MIDDLE);
            continue;
        }
        // Measured as drawn: the figures differ in width, and English words are set in their own font.
        const Rect bounds = figure->GetBRect(gender);
        const int textWidth = static_cast<int>(std::ceil(g.TextWidth(MyFormBase::LT(text), SCREEN_SIZE)));
        // With a figure 10 wide and a word 24 wide the pair takes 37 pixels and starts 18 left of
        // the centre. The figure is then shifted by bounds.X, since its pixels need not begin at
        // its anchor.
        const int left = cell.GetCenter().X - (bounds.Width + GAP + textWidth) / 2;
        figure->Draw(g, left - bounds.X, cell.GetBottom() - 1, gender);
        DrawLabel(g, text, left + bounds.Width + GAP, cell.GetCenter().Y, BLUE, LEFT_MIDDLE);
    }
}

void DrawCount(Graphics& g, int sheet, int count, Point at) {
    GUtil::DrawNumImage(g, sheet, count, at.X, at.Y, 0, CENTER_MIDDLE);
}

// Ended inside the gauge's frame, so that a gain of two or three digits keeps off its right border.
void DrawChange(Graphics& g, int change, const Rect& cell, int y) {
    // The sign comes from the prefix image, so the number itself is passed without one. A change
    // of 0 would get a minus, but DrawSegment calls this only for other values.
    GUtil::DrawNumImage(g, change > 0 ? RESNUM_UP : RESNUM_UP_RED, change > 0 ? GUtil::NUM_PLUS : GUtil::NUM_MINUS,
                        std::abs(change), u"", cell.GetRight() - 5, y, 0, RIGHT_MIDDLE);
}

void DrawSegment(Graphics& g, const SubForm& form, const Rect& cell, int segment) {
    const int mode = ShowsChange(form) ? form.mode_ : FANS_BEFORE;
    // The change must have an entry for each segment, as it is indexed without a check.
    const int change = ShowsChange(form) ? form.list1_[segment] : 0;
    const int before = Game().fan_[segment];
    const int shown = mode == FANS_BEFORE ? before : before + change;
    GUtil::DrawGradationGauge(g, shown, FANS_MAX, cell.X, cell.Y, cell.Width, cell.Height, Rgb(130, 130, 130),
                              Rgb(243, 243, 243), Rgb(0, 220, 195), Rgb(0, 144, 219), Rgb(172, 195, 198),
                              Rgb(243, 243, 243));

    Point at = cell.GetCenter();
    // A group without a change keeps its plain number through all the modes, while the others
    // roll.
    if (mode == FANS_BEFORE || change == 0) {
        // The change shows from frame 8, blinks off from frame 19 to 27 and stays on from 28.
        const bool blinkedOff = form.frame_ >= 19 && form.frame_ <= 27;
        if (change != 0 && form.frame_ >= FAN_CHANGES_FRAME && !blinkedOff) DrawChange(g, change, cell, at.Y);
        return DrawCount(g, RESNUM_NUM33, shown, at);
    }
    const int sheet = change > 0 ? RESNUM_NUM18 : RESNUM_NUM19;
    // The strip is as high as the roll is long, so the old number leaves it as the new one
    // settles. At frame 5 the old stands 5 above the centre and the new 7 below; at frame 12 the
    // new is centred, just where FANS_AFTER draws it.
    ClipScope strip(g, cell.X, cell.Y + 2, cell.Width, FAN_ROLL_FRAMES);
    if (mode == FANS_ROLLING) {
        at.Y -= std::min(form.frame_, FAN_ROLL_FRAMES);
        DrawChange(g, change, cell, at.Y);
        DrawCount(g, sheet, before, at);
        at.Y += FAN_ROLL_FRAMES;
    }
    DrawCount(g, sheet, shown, at);
}

// The "go on" arrow bobs in the corner beside the growth, which keeps clear of all of its frames.
Point GetNextArrowPlace(const Window& window) { return {window.box.right - 5, window.bottom - 3}; }

void DrawGrowth(Graphics& g, const SubForm& form, const Window& window) {
    constexpr int ARROW_GAP = 3;
    const bool yearEnd = form.type_ == SubForm::TYPE_NENMATSU;
    // The year-end report shows only what list1_ brings. Other windows compare with last year's
    // saved count, and there a pending change counts once FANS_AFTER is reached.
    const int growth = yearEnd ? Util::Sum(form.list1_) : GetTotal(form) - SaveInt(SAVEI_LASTYEAR_FAN);
    DrawLabel(g, yearEnd ? u"ﾚｷﾞｭﾗｰ番組の影響" : u"今年の全体の伸び", window.box.left + (yearEnd ? 0 : 10),
              window.footerY, DARK_BLUE);
    const int right = GetNextArrowPlace(window).X + ComSprite(RESCOM_PUSH)->GetBRect().X - ARROW_GAP;
    DrawLabel(g, Text(u"<0><1>人", SignOf(growth), AppData::CommaSeparate(std::abs(growth))), right, window.footerY,
              growth < 0 ? RED : BLACK, RIGHT);
}

}  // namespace

void DrawFanWindow(Graphics& g, const SubForm& form, const Window& window, bool touchEnable) {
    DrawTotal(g, form, window);
    DrawHeading(g, GetCells(window.box, 0));
    for (int age = 0; age < Character::AGE_END; age++) {
        const Array<Rect> cells = GetCells(window.box, age + 1);
        DrawLabelIn(g, Character::AGENAMES[age], cells[0].X, cells[0].GetCenter().Y, cells[0].Width, BLUE,
                    CENTER_MIDDLE);
        for (int gender = 0; gender < Character::GENDER_END; gender++) {
            DrawSegment(g, form, cells[gender + 1], age * Character::GENDER_END + gender);
        }
    }
    DrawGrowth(g, form, window);
    // The fan change sets switch1_ on entering FANS_AFTER, when the next press applies the change.
    if (form.switch1_) {
        const Point arrow = GetNextArrowPlace(window);
        DrawNextArrow(g, arrow.X, arrow.Y);
        AnimateNextArrow();
    }
    if (touchEnable) TapAnywhere();
}

}  // namespace quendrast::windows
