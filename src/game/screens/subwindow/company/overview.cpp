// The station as a whole: a summary, its fans and the year's accounts.

#include "game/screens/subwindow/company/overview.h"
#include "game/screens/subwindow/company/family.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/reports/fan_table.h"

namespace quendrast::windows {
namespace {

constexpr int CELL_HEIGHT = 21;
constexpr int FULL_RATING = 1000;

SoftKeys GetSoftKeys(const SubForm& form) {
    // A read-only window offers back on both keys in place of the rename key. Update does not look
    // at arg1_ itself.
    return {form.arg1_ == OVERVIEW_READ_ONLY ? SOFT_MODORU : SOFT_KAIMEI, SOFT_MODORU};
}

void Update(SubForm& form) {
    StepHorizontally(form.page_, OVERVIEW_PAGES);
    if (SelectPressed() || SoftKeyPressed(SOFT_MODORU)) {
        form.Pop();
    } else if (SoftKeyPressed(SOFT_KAIMEI)) {
        // The new name is written to the save in the callback, so nothing changes until the name
        // window calls it.
        AskStationName(form, StationName(),
                       [](SubForm&, const String& name) { Game().save_->strs[SAVES_NAME] = name; });
    }
}

// ---- The summary ----

void DrawStation(Graphics& g, const Window& window) {
    const Edges& box = window.box;
    const int y = window.headerY + 6;
    const int x = box.left + WidthOf(ComSprite(RESCOM_GRADE), Game().GetRank()) + 2;
    DrawIcon(g, RESCOM_GRADE, box.left, y, Game().GetRank());
    const String& area = CurrentArea().name_;
    // Only a name of the longest kind is narrowed, to keep clear of the area.
    const int room = box.right - g.StringWidth(MyFormBase::LT(area)) - 6 - x;
    DrawLabelIn(g, StationName(), x, y, room, BLACK, LEFT_MIDDLE);
    DrawLabel(g, area, box.right, y, DARK_BLUE, RIGHT_MIDDLE);
}

// Fills the table's cells in reading order.
class FactTable {
public:
    FactTable(Graphics& g, const Edges& box) : g_(g), box_(box) {}

    // Returns the left end of the cell's middle line, for its icon.
    Point Add(const String& label, const String& value, int indent = 22) {
        // Two cells share a row, so the fifth cell, with count_ at 4, starts row 2 at box top +
        // 40. Rows are one pixel closer than they are high, which lets neighbouring borders fall
        // together.
        const Rect row(box_.left, box_.top + count_ / 2 * (CELL_HEIGHT - 1), box_.width, CELL_HEIGHT);
        // count_ goes up only here, after the row has been worked out from its old value. The
        // order of the calls to Add is thus the layout of the table.
        const Rect cell =
            GUtil::FillRect2(g_, GUtil::SplitRectH(row, -1, {108, 107})[count_++ % 2], GUtil::COLOR_DARK_GRAY, WHITE);
        const int y = cell.GetCenter().Y;
        DrawLabel(g_, label, cell.X + indent, y, BLUE, LEFT_MIDDLE);
        DrawLabel(g_, value, cell.GetRight() - 4, y, BLACK, RIGHT_MIDDLE);
        return {cell.X, y};
    }

    Point Add(const Ref<Seb>& icon, int iconX, const String& label, const String& value) {
        // The cell has to come first, since its fill would cover the icon. The default indent of
        // 22 keeps the label clear of it.
        const Point at = Add(label, value);
        icon->DrawAnchor(g_, at.X + iconX, at.Y, 0, LEFT_MIDDLE);
        return at;
    }

private:
    Graphics& g_;
    // Held by reference like the graphics, so the box must outlive the table.
    const Edges& box_;
    int count_ = 0;
};

void DrawFacts(Graphics& g, const Edges& box) {
    FactTable table(g, box);
    const String fans = PeopleText(Util::Sum(Game().fan_));
    const Point fanCell = table.Add(ComSprite(RESCOM_ICON_FAN), 4, u"ﾌｧﾝ", fans);
    // The first cell is 108 wide and its value ends 4 pixels before the right edge, at 104. The
    // rank icon ends at 101 less the width of the text, so it stays 3 pixels left of the number
    // however long that is.
    DrawIcon(g, RESCOM_GRADE, fanCell.X + 101 - g.StringWidth(fans), fanCell.Y, Game().GetFanRank(), RIGHT_MIDDLE);
    // This cell has no icon, so its label starts at the edge.
    table.Add(u"年俸", MoneyText(Game().GetStaffUpkeep()), 4);
    table.Add(ComSprite(RESCOM_ICON_GENRU), 4, u"ジャンル", Concat(GenruData::GetFindNum()));
    table.Add(ComSprite(RESCOM_ICON_THEME), 4, u"テーマ", Concat(ThemeData::GetFindNum()));
    table.Add(ComSprite(RESCOM_ICON_SET), 4, u"セット", Concat(SetData::GetFindNum()));
    table.Add(UifSprite(RESUIF_ICON_BUILD_CATEGORY), 1, u"美術", Concat(ChipModel::GetFindNum()));
    const Point talentCell = table.Add(u"ﾀﾚﾝﾄ", Text(u"<0>人", Character::GetTalentNum(true)));
    // Without any talent the cell shows just the count.
    if (const Ptr<Character> first = Character::GetTalentList(true).FirstElement()) {
        // The portrait is taller than its cell.
        const ClipTo cell(g, {talentCell.X + 1, talentCell.Y - CELL_HEIGHT / 2 + 1, 20, CELL_HEIGHT - 2});
        DrawPortrait(g, first->id_, talentCell.X + 11, talentCell.Y + 6);
    }
    table.Add(ComSprite(RESCOM_ICON_OUKAN), 4, u"殿堂入り", Text(u"<0>本", SaveInt(SAVEI_DENDOUIRI_KAISUU)));
}

void DrawRecord(Graphics& g, const Edges& box, int line, const String& label, const String& value, int color = BLACK) {
    // Eight facts fill four rows, and the records begin 2 pixels below them. A ninth fact would
    // run into the first record, unless the 4 is changed with it.
    const int top = box.top + 4 * (CELL_HEIGHT - 1) + 2 + line * (ROW_HEIGHT + 1);
    const int y =
        GUtil::FillRect2(g, box.left, top, box.width - 1, ROW_HEIGHT, GUtil::COLOR_DARK_GRAY, WHITE).GetCenter().Y;
    DrawLabel(g, label, box.left + 20, y, BLUE, LEFT_MIDDLE);
    DrawLabel(g, value, box.right - 20, y, color, RIGHT_MIDDLE);
}

void DrawSummary(Graphics& g, const Window& window) {
    const std::int64_t profit = Game().save_->lngs[SAVEL_YEAR_PROFIT];
    // A perfect rating is stored far higher, so that it never counts as a record again.
    const int bestRating = std::min(SaveInt(SAVEI_BEST_SHITYOURITSU), FULL_RATING);
    DrawStation(g, window);
    DrawFacts(g, window.box);
    DrawRecord(g, window.box, 0, u"最高視聴率", RatingText(bestRating));
    // Only a loss is red; a profit of exactly zero stays black.
    DrawRecord(g, window.box, 1, u"今期の利益", MoneyText(profit), profit < 0 ? PURE_RED : BLACK);
    DrawRecord(g, window.box, 2, u"ﾃﾚﾋﾞﾌｪﾝﾛ最高記録", PeopleText(SaveInt(SAVEI_BEST_FENRO_NINNZUU)));
}

// ---- The accounts ----

constexpr int LINE_HEIGHT = 16;
constexpr FixedArray AMOUNT_INKS{Rgb(30, 30, 230), Rgb(230, 30, 30)};  // by REPORTTYPE_*

// The cells of a line's name, its income and its expense.
Array<Rect> GetColumns(const Edges& box, int top) {
    // The headings, the categories and the total all take their cells from here, which keeps the
    // amounts in line from the top of the window to the bottom.
    return GUtil::SplitRectH({box.left + 4, top, box.width - 7, LINE_HEIGHT}, 0, {72, 64, 64});
}

void DrawInCell(Graphics& g, const Rect& cell, const String& text, int color, int anchor = RIGHT_MIDDLE) {
    DrawLabelIn(g, text, cell.X, cell.GetCenter().Y, cell.Width, color, anchor);
}

void DrawCategory(Graphics& g, const Edges& box, int category) {
    constexpr FixedArray ICONS{0, 1, 3, 4, 6, 5};
    constexpr FixedArray LISTED{REPORTFLAG_IN, REPORTFLAG_OUT};
    const Array<Rect> cells = GetColumns(box, box.top + 6 + LINE_HEIGHT * category);
    const Rect& name = cells[0];
    const int y = name.GetCenter().Y;
    // Categories past the end of ICONS get no icon, but their names still start at the same place
    // as the others.
    if (ICONS.HasIndex(category)) DrawIcon(g, RESCOM_ICON_NENMATSU, name.X, y, ICONS[category]);
    {
        const bool korean = Speaks(Languages::Korean);
        const FontScopeIf small(g, korean, 10);
        // Korean names get a smaller font and the full width of the cell although they start 17
        // pixels into it, so a long one may reach past the cell's right edge.
        DrawLabelIn(g, REPORTTEXT[category], name.X + 17, y, name.Width - (korean ? 0 : 18), BLUE, LEFT_MIDDLE);
    }
    for (int type = 0; type < REPORTTYPE_END; type++) {
        // A category that has no income or no expense by its flags leaves that cell empty, which
        // sets it apart from an amount of zero.
        if (!MyFormBase::Check(REPORTFLAGS[category], LISTED[type])) continue;
        // Cell 0 holds the name, so the amount of a type belongs in cell type + 1.
        DrawInCell(g, cells[type + 1], MoneyText(Game().recordReports_[REPORTTERM_YEAR][type][category]),
                   AMOUNT_INKS[type]);
    }
    g.FillRect(name.X, y + 8, box.width - 11, 1, Rgb(240, 240, 255));
}

void DrawAccounts(Graphics& g, const Window& window) {
    constexpr FixedArray HEADINGS{u"年間収支", u"収入", u"支出"};
    const Array<Rect> heading = GetColumns(window.box, window.headerY - 2);
    for (int column = 0; column < HEADINGS.Size(); column++) DrawInCell(g, heading[column], HEADINGS[column], BLACK);
    for (int category = 0; category < REPORT_END; category++) DrawCategory(g, window.box, category);

    const Array<Rect> total = GetColumns(window.box, window.footerY - 2);
    DrawInCell(g, total[0], u"合計", BLACK, CENTER_MIDDLE);
    for (int type = 0; type < REPORTTYPE_END; type++) {
        // Adds up every category of the type, without a look at the flags. An amount recorded
        // where DrawCategory leaves the cell empty would still be in the total.
        DrawInCell(g, total[type + 1], MoneyText(Util::Sum(Game().recordReports_[REPORTTERM_YEAR][type].ToArray())),
                   AMOUNT_INKS[type]);
    }
}

void Draw(SubForm& form, Graphics& g) {
    // The summary draws its own framed cells, so it does without the box that the other two pages
    // get.
    const bool summary = form.page_ == OVERVIEW_SUMMARY;
    const Window window = DrawStandardWindow(g, form,
                                             {.title = u"会社情報",
                                              .width = 230,
                                              .height = 186,
                                              .flag = summary ? 0 : WNDFLAG_BOX,
                                              .page = form.page_,
                                              .pages = OVERVIEW_PAGES});
    if (summary) return DrawSummary(g, window);
    if (form.page_ == OVERVIEW_FANS) return DrawFanWindow(g, form, window, false);
    // Reached by any page that is neither the summary nor the fans.
    DrawAccounts(g, window);
}

}  // namespace

WindowType OverviewWindow() {
    return {.type = SubForm::TYPE_ZENTAI, .update = Update, .draw = Draw, .liveSoftKeys = GetSoftKeys};
}

}  // namespace quendrast::windows
