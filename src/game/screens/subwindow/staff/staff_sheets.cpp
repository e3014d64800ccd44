// The four sheets on a staff member.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/staff_page.h"

namespace quendrast::windows {
namespace {

constexpr int HIGHLIGHT_GREEN = Rgb(0, 255, 128);

// ---- The main sheet ----

void DrawPulsingFrame(Graphics& g, const SubForm& form, const Rect& area) {
    constexpr int PERIOD = 20;
    // The offset depends only on where draw_ stands in a cycle of 20, so the pulse repeats every
    // 20 counts. Both outlines are built from this one rectangle, the darker a pixel outside the
    // paler, and so they move together.
    const Rect inner = GUtil::ExpandRect(area, GUtil::GetYamanariH(form.draw_ % PERIOD, PERIOD, 1, 0));
    GUtil::DrawRect(g, GUtil::ExpandRect(inner, 1), HIGHLIGHT_GREEN);
    GUtil::DrawRect(g, inner, Rgb(215, 255, 128));
}

// Answers where its word begins.
float DrawSalary(Graphics& g, const Window& window, const Character& person) {
    // Stays in force to the end of the function, so that the word is measured below in the same
    // font in which it was drawn.
    const FontScopeIf small(g, Speaks(Languages::English), 11);
    // The 50 pixels to the right of the word are for the amount, which is aligned to the edge of
    // the box.
    const float wordRight = static_cast<float>(window.box.right - 50);
    DrawLabel(g, u"年俸", wordRight, window.headerY + 6, DARK_BLUE, RIGHT_MIDDLE);
    DrawLabel(g, MoneyText(person.cost_), window.box.right, window.headerY + 6, BLACK, RIGHT_MIDDLE);
    // The word is aligned to its right end, so its start is that end less its translated width:
    // with the end at 150 and a width of 24, the name on the left may run up to 126.
    return wordRight - g.StringWidthF(MyFormBase::LT(u"年俸"));
}

void DrawAtWork(Graphics& g, const Edges& box, const Character& person) {
    const bool english = Speaks(Languages::English);
    // The backdrop comes first because the figure is drawn at the same point on top of it.
    BodySprite(RESBODY_JOB_BG)->Draw(g, box.left + 54, box.top + 60, 0);
    Game().DrawHuman(g, box.left + 54, box.top + 60, RESBODY_JOB, person.job_, person.id_);
    // Both layouts end 70 pixels into the box, 4 + 66 in English and 10 + 60 otherwise; English
    // only starts further left.
    DrawLabelIn(g, person.GetJob()->name_, box.left + (english ? 4 : 10), box.top + 14, english ? 66 : 60, BLUE,
                LEFT_MIDDLE);
    DrawLevelWord(g, box.right - 123, box.top + 12, RIGHT);
    Game().DrawJobLevel(g, box.right - 111, box.top + 9, person.GetJobLevel(), RIGHT);
}

// The gauge makes room for a long word before it, such as "Energy", rather than shrink it.
void DrawStamina(Graphics& g, const Edges& box, const Character& person, std::optional<int> cost) {
    constexpr int LABEL_LEFT = 1;
    constexpr int LEAST_LABEL_WIDTH = 32;
    constexpr int GAUGE_GAP = 2;
    const int y = box.top + 73;
    // The status is the maximum of the gauge, while energy_ is what the person has left.
    const int most = person.GetStatus(Character::STATUS_ENERGY);
    const FontScope small(g, 10);
    const String label = MyFormBase::LT(u"ｽﾀﾐﾅ");
    // A pixel more than its width, which the layout's rounding may take.
    const int labelWidth = std::max(LEAST_LABEL_WIDTH, g.StringWidth(label) + 1);
    DrawLabelIn(g, label, box.left + LABEL_LEFT, y, labelWidth, RED, RIGHT_MIDDLE);
    // With a cost the figures read like 12-5, the deduction in red; without one they read like
    // 12/20, what is left out of the maximum.
    const String figures =
        cost ? Text(u"<0><co=255,0,0>-<1></co>", person.energy_, *cost) : Text(u"<0>/<1>", person.energy_, most);
    const int gaugeRight =
        Game().DrawPowerGauge(g, box.left + LABEL_LEFT + labelWidth + GAUGE_GAP, y, person.energy_, most);
    // The figures start at 73, or 2 pixels after a gauge that reaches further. Their right limit
    // stays 101 pixels from the edge, so a later start leaves them less room.
    const int left = std::max(box.left + 73, gaugeRight + 2);
    DrawLabelIn(g, figures, left, y, box.right - 101 - left, cost ? BLACK : BLUE, LEFT_MIDDLE);
}

// Answers where the words on the right of the header line begin, or may begin.
float DrawMainSheet(Graphics& g, SubForm& form, const Window& window, const StaffPageStyle& style) {
    const Character& person = GetShownPerson(form);
    const Edges& box = window.box;
    // Without the salary, the space from just right of the centre is left to the caller, as the
    // stage choice uses it for its own label. The name must still stop there.
    const float besideName =
        style.salary ? DrawSalary(g, window, person) : static_cast<float>(window.box.CenterX() + 8);
    DrawAtWork(g, box, person);
    DrawStamina(g, box, person, style.staminaCost);
    if (style.markedStatus == Character::STATUS_ENERGY) {
        // Wide enough for the stamina figures, which follow the gauge.
        DrawPulsingFrame(g, form, {box.left + 1, box.top + 65, box.width - 102, 16});
    }

    // Rows are 18 pixels apart and drawn on their middle, so the first is at 17 and the second at
    // 35. The frame, from y - 1 and 19 high, goes a pixel beyond the row at the top.
    int y = box.top + 8;
    for (const int status : Character::MAIN_STATUS) {
        // Far enough right to leave room for the stamina figures.
        if (status == style.markedStatus) DrawPulsingFrame(g, form, {box.right - 99, y - 1, 98, 19});
        DrawStatusRow(g, status, person.GetStatus(status), box.right - 75, box.right - 3, y + 9);
        y += 18;
    }
    // Only noted here. new_ stays set while the window is open, so the mark goes on blinking until
    // the finish step of a window that has one.
    form.newFlag_[person.id_] = true;
    if (person.new_ && Blinks(form.draw_, 20)) ComSprite(RESCOM_NEW)->Draw(g, box.left - 2, box.top - 2);
    return besideName;
}

// ---- The other sheets ----

void DrawJobCell(Graphics& g, SubForm& form, const Rect& cell, const Character& person, const JobData& job) {
    const bool current = job.id_ == person.job_;
    // jobLevels_ is indexed by job id, not by the cell's place on the sheet. A level of 0 leaves
    // the cell with the name alone.
    const int level = person.jobLevels_[job.id_];
    const int middle = cell.GetCenter().Y;
    GUtil::FillRect(g, cell, Rgb(240, 240, 240));
    if (current) GUtil::DrawRect(g, GUtil::ExpandRect(cell, 1), HIGHLIGHT_GREEN);
    DrawLabelIn(g, job.name_, cell.X + 2, middle, 67, current ? BLUE : GRAY, LEFT_MIDDLE);
    if (level > 0) {
        DrawLevelWord(g, cell.GetRight() - 14, middle, RIGHT_MIDDLE);
        Game().DrawJobLevel(g, cell.GetRight() - 2, middle, level, RIGHT_MIDDLE);
    }
    // Drawn last, since it overlaps the cell's top left corner and the fill would cover it.
    DrawJobNewMark(g, form, person, job.id_, cell.X - 3, cell.Y - 3);
}

// Answers where its heading begins.
float DrawJobSheet(Graphics& g, SubForm& form, const Window& window, const Character& person) {
    const Edges& box = window.box;
    // The field runs from the centre to the right edge of the box. What comes back is the width of
    // the text, not its position.
    const float heading =
        DrawLabelIn(g, u"職務履歴", box.CenterX(), window.headerY + 6, box.width / 2, DARK_BLUE, RIGHT_MIDDLE);
    const Vector<Ptr<JobData>> jobs = JobData::GetJobListStaff();
    for (int i = 0; i < jobs.Size(); i++) {
        // Jobs fill two columns from left to right: job 5 goes to column 1 of row 2, 7 + 2 * 23 =
        // 53 pixels down. Cells 20 high leave 3 pixels between rows.
        const AppData::Division column = AppData::GetEvenlyDivisionArea(box.left + 4, box.right - 3, 4, i % 2, 2);
        DrawJobCell(g, form, {column.left, box.top + 7 + i / 2 * 23, column.right - column.left, 20}, person, *jobs[i]);
    }
    // The text ends at the right edge, so its start is that edge less its width: 200 - 60 gives
    // 140.
    return static_cast<float>(box.right) - heading;
}

// Answers where the job's name begins.
float DrawJobHeading(Graphics& g, const Window& window, const Character& person) {
    const Edges& box = window.box;
    const int levelWidth = WidthOf(ComSprite(RESCOM_LEVEL)) + 17;
    // What is left of the right half after the gap of 8 and the level, which stands to the right
    // of the name.
    const int room = box.width / 2 - 8 - levelWidth;
    DrawLevelWord(g, box.right - 12, window.headerY + 4, RIGHT);
    Game().DrawJobLevel(g, box.right, window.headerY + 1, person.GetJobLevel(), RIGHT);
    const float name =
        DrawLabelIn(g, person.GetJob()->name_, box.CenterX() + 8, window.headerY + 6, room, DARK_BLUE, RIGHT_MIDDLE);
    // The name ends where its field ends. In a box from 20 to 180 with a levelWidth of 30, room is
    // 80 - 8 - 30 = 42 and the field ends at 150, so a name of 35 starts at 115.
    return static_cast<float>(box.CenterX() + 8 + room) - name;
}

void DrawSkillSheet(Graphics& g, const Edges& box, const JobData& job) {
    const SkillData& skill = *job.GetSkill();
    const Rect band = GUtil::FillRect(g, box.left + 4, box.top + 4, box.width - 9, 21, Rgb(253, 223, 94));
    const int middle = band.GetCenter().Y;
    DrawLabelIn(g, u"撮影ｽｷﾙ", band.X + 5, middle, 48, BLACK, LEFT_MIDDLE);
    DrawLabelIn(g, skill.name_, band.X + 55, middle, 84, BLUE, LEFT_MIDDLE);
    // The digits grow leftwards from the right end, and their left edge places the icon, so a
    // longer number pushes the icon along instead of running into it.
    const float costLeft = DrawDigits(g, RESNUM_NUM12, skill.costPoint_, band.GetRight() - 5, middle, RIGHT_MIDDLE);
    DrawIcon(g, RESCOM_DATA, costLeft - 1, middle, 0, RIGHT_MIDDLE);

    // Each block hangs from the bottom of the one above, so a change to the band's height moves
    // both paragraphs with it.
    const Rect field = GUtil::FillRect(g, band.X, band.GetBottom(), band.Width, 40, Rgb(255, 246, 208));
    DrawParagraph(g, skill.explain_, GUtil::ContractRect(field, 2), BLACK, 4);
    DrawParagraph(g, job.explain_, {box.left + 5, field.GetBottom(), box.width - 10, 35}, BLACK, 4);
}

void DrawKnowledgeSheet(Graphics& g, const Edges& box, const Character& person) {
    // A person without a named bonus gets the fallback text in black; a real name is blue.
    DrawLabelIn(g, person.regularBonusName_.value_or(u"知識:持っていません"), box.left + 4, box.top + 10, box.width - 8,
                person.regularBonusName_ ? BLUE : BLACK, CENTER_MIDDLE);
    Rect row{box.left + 30, box.top + 20, box.width - 60, 20};
    for (const int status : Character::MAIN_STATUS) {
        const Array<Rect> cells = GUtil::SplitRectH(row, -1, 2);
        const int middle = row.GetCenter().Y;
        const int bonus = person.staffRegularBonus_[status];
        for (const Rect& cell : cells) GUtil::FillRect2(g, cell, GUtil::COLOR_LINE, WHITE);
        DrawIcon(g, RESCOM_ICON_STATUS, row.X + 4, middle, status);
        DrawLabel(g, Character::STATUSNAME[status], row.X + 24, middle, BLACK, LEFT_MIDDLE);
        // Only a gain is written. At 0 the right cell stays empty, but the row is still drawn, so
        // the statuses keep their places.
        if (bonus > 0) DrawGain(g, RESNUM_NUM18, bonus, cells[1].GetCenter().X, middle, CENTER_MIDDLE);
        row.Y += ROW_HEIGHT;
    }
}

// Answers where the heading on the right of the header line begins.
float DrawCareerSheet(Graphics& g, SubForm& form, const Window& window, int sheet) {
    const Character& person = GetShownPerson(form);
    DrawPortrait(g, person.id_, window.box.left + 12, window.headerY + 12);
    DrawParagraph(g, u"アイテムを使うと転職できます", {window.left, window.footerY - 4, window.width, 20}, DARK_BLUE,
                  1);
    // The job sheet has a heading of its own; the others share the one with the current job and
    // level.
    if (sheet == CHARAPAGE_JOB) return DrawJobSheet(g, form, window, person);
    const float heading = DrawJobHeading(g, window, person);
    if (sheet == CHARAPAGE_SKILL) {
        // The last branch takes every sheet other than jobs and skills, so a new kind of sheet
        // needs a branch of its own before it.
        DrawSkillSheet(g, window.box, *person.GetJob());
    } else {
        DrawKnowledgeSheet(g, window.box, person);
    }
    return heading;
}

// Centred in its box of 80 pixels from x 38, where the portrait of the career sheets stands left of it. A name too
// long for that box widens it into the room between `left` and `right`, less a gap, rather than shrink.
void DrawName(Graphics& g, const Window& window, const String& name, float left, float right) {
    constexpr float BOX_LEFT = 38;
    constexpr float BOX_WIDTH = 80;
    constexpr float GAP = 3;
    right -= GAP;
    // The inner maximum keeps the upper bound from falling below 80, as std::clamp requires when
    // the room is narrow.
    const float width = std::clamp(g.StringWidthF(name), BOX_WIDTH, std::max(BOX_WIDTH, right - left));
    // With a left of 38 and a right of 150, less the gap 147, a name of 100 would be centred from
    // 28 but is moved to 38. With a left of 10 it stays at 28. The left limit is applied last and
    // wins if both can't be met.
    const float boxLeft = std::max(left, std::min(BOX_LEFT + (BOX_WIDTH - width) / 2, right - width));
    DrawLabelIn(g, name, boxLeft, window.headerY + 6, width, BLACK, CENTER_MIDDLE);
}

}  // namespace

std::optional<Window> DrawStaffPage(Graphics& g, SubForm& form, const StaffPageStyle& style) {
    // Comes before any lookup of the shown person, which needs a page that exists.
    if (form.list1_.IsEmpty()) return std::nullopt;
    const Window window = DrawStandardWindow(g, form,
                                             {.title = style.title,
                                              .height = SubForm::WND_M_HEIGHT,
                                              .flag = style.flag,
                                              .page = form.page_,
                                              .pages = form.list1_.Size()});
    if (form.tabs_.Size() > 1) DrawScrollBar(g, form, window, form.tabs_.Size(), 1);
    const String& name = GetShownPerson(form).name_;
    if (const int sheet = GetShownSheet(form); sheet != CHARAPAGE_MAIN) {
        constexpr float PORTRAIT_RIGHT = 38;
        // The sheet is drawn while the arguments are worked out, before the name, because only the
        // sheet knows where its heading begins. No window is returned, so callers add no prompt or
        // button here.
        DrawName(g, window, name, PORTRAIT_RIGHT, DrawCareerSheet(g, form, window, sheet));
        return std::nullopt;
    }
    DrawName(g, window, name, static_cast<float>(window.box.left), DrawMainSheet(g, form, window, style));
    return window;
}

void DrawStaffPrompt(Graphics& g, const Window& window, const String& text) {
    DrawLabelIn(g, text, window.box.left + 4, window.box.bottom - 11, window.box.width - 8, BLUE, CENTER_MIDDLE);
}

void DrawStaffButton(Graphics& g, SubForm& form, const Window& window, const String& text, int color) {
    g.SetColor(color);
    DrawFooterButton(g, form, window, text);
}

void DrawJobNewMark(Graphics& g, SubForm& form, const Character& person, int job, int x, int y) {
    // The note below is made only for a mark really drawn. jobNew_ itself is left alone, so the
    // mark stays visible for as long as the window is open.
    if (!person.jobNew_[job]) return;
    ComSprite(RESCOM_NEW)->Draw(g, x, y);
    // Indexed by person and then by job id, in the table that InitMainSheet made; a window has to
    // run that before its first draw.
    form.jobNewErase_[person.id_][job] = true;
}

}  // namespace quendrast::windows
