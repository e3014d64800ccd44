// The lists of genres and of themes for a plan. Each rates its entries against the other half of the pair.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/making/family.h"
#include "game/screens/subwindow/making/marks.h"
#include "game/screens/subwindow/making/production.h"

namespace quendrast::windows {
namespace {

// Two lists, one of genres and one of themes, run on the same update and drawing code, and type_
// decides which table an entry belongs to. The init function sorts and pages the found entries,
// Update closes the window with the chosen id as its result, and the finish function clears the
// marks of new entries. For rating and cost, each entry is combined with the plan's other half in
// a Pair. Both genru_ and theme_ must be set before the window opens: one is where the list
// starts, the other is what its entries are rated against.
constexpr int PLACES = SubForm::SHOW_GENRU_H;

bool ListsGenres(const SubForm& form) { return form.type_ == SubForm::TYPE_GENRU_SELECT; }

// The plan's genre and theme with an entry of the list in place of one of them, which is null for an empty place.
struct Pair {
    Pair(const SubForm& form, int entry)
        : genru(ListsGenres(form) ? Game().genruData_.OrNull(entry) : form.genru_),
          theme(ListsGenres(form) ? form.theme_ : Game().themeData_.OrNull(entry)) {}

    // In the list of genres this is the entry's record, and in the list of themes the plan's
    // genre. The theme below is the reverse.
    Ptr<GenruData> genru;
    Ptr<ThemeData> theme;
};

template <class Topic>
void ListTopics(SubForm& form, const RecordTable<Topic>& table, const Topic& chosen) {
    const auto isNew = [&](int id) { return table[id]->new_; };
    form.qlist1_ = Paginate(OrderTopics(chosen.id_, FoundIds(table), isNew), PLACES);
    // Looks for the entry in the pages, so qlist1_ has to be filled by then.
    SeekPagedEntry(form, chosen.id_);
    // Sized by the whole table and not by the found entries, since ClearNewMarks gets it together
    // with that table in the end.
    form.newFlag_ = Array<bool>(table.Size());
}

void InitGenres(SubForm& form) { ListTopics(form, Game().genruData_, *form.genru_); }
void InitThemes(SubForm& form) { ListTopics(form, Game().themeData_, *form.theme_); }
void FinishGenres(SubForm& form) { ClearNewMarks(Game().genruData_, form.newFlag_); }
void FinishThemes(SubForm& form) { ClearNewMarks(Game().themeData_, form.newFlag_); }

void Update(SubForm& form) {
    MovePagedCursor(form);
    // An empty place has no id to return, so a press there closes nothing and the other keys are
    // still looked at.
    if (SelectPressed() && GetPagedEntry(form) != EMPTY_PLACE) {
        form.Pop(GetPagedEntry(form));
    } else if (!CloseOnBack(form)) {
        UpdateViewSwitch(SAVEI_KIRIKAE_MODE);
    }
}

void DrawHeadings(Graphics& g, const Window& window, bool genres) {
    const Edges& box = window.box;
    const int y = window.headerY + 6;
    DrawIcon(g, genres ? RESCOM_ICON_GENRU : RESCOM_ICON_THEME, box.left + 10, y);
    DrawLabel(g, genres ? u"ジャンル" : u"テーマ", box.left + 28, y, DARK_BLUE, LEFT_MIDDLE);
    DrawLabelIn(g, u"費用", box.right - 55, y, 38, DARK_BLUE, RIGHT_MIDDLE);
    // DrawEntry asks the same question for the column below, so the heading and the cells change
    // together.
    if (ShowsMarks()) {
        DrawLabel(g, u"組合せ", box.right - 78, y, DARK_BLUE, CENTER_MIDDLE);
    } else {
        DrawIcon(g, RESCOM_LEVEL, box.right - 78, y, 0, CENTER_MIDDLE);
    }
}

void DrawVerdictIn(Graphics& g, const Rect& cell, const Verdict& verdict) {
    DrawLabelIn(g, verdict.word, cell.X, cell.GetCenter().Y, cell.Width, verdict.color, CENTER_MIDDLE);
}

// A level that was carried over from an earlier game takes turns with the mark of an unused topic.
void DrawLevel(Graphics& g, const Rect& cell, const TopicData& topic, bool firstTurn) {
    const Point center = cell.GetCenter();
    const bool unused = topic.count_ == 0 && ShowsUntriedWord(topic.new_);
    // An unused topic at level 1 shows the word all the time. At level 3 it shows the word in the
    // first turn and the number in the other, and once it has been used, only the number.
    if (unused && (topic.level_ == 1 || (topic.level_ > 1 && firstTurn))) {
        DrawVerdictIn(g, cell, {u"初", RED});
    } else if (topic.CheckLevelMax()) {
        DrawIcon(g, RESCOM_MAX, center.X, center.Y, 0, CENTER_MIDDLE);
    } else {
        DrawDigits(g, RESNUM_NUM3, topic.level_, center.X, center.Y, CENTER_MIDDLE);
    }
}

void DrawEntry(Graphics& g, SubForm& form, const ListRow& row, const Pair& pair) {
    const bool genres = ListsGenres(form);
    // The cast gives both branches the common base type, without which the two records could not
    // share one expression. Both halves of the pair must be present here, which Draw ensures by
    // leaving out empty places.
    const TopicData& topic = genres ? static_cast<const TopicData&>(*pair.genru) : *pair.theme;
    const bool booms = !genres && pair.theme->IsBoom();
    const bool firstTurn = Blinks(form.draw_, 20);
    // The outer cells of 7 are margins. The three between them hold the name, the rating or level,
    // and the cost.
    const Array<Rect> cells = GUtil::SplitRectH(row.rect, 0, {7, 102, 42, 50, 7});
    const Rect& name = cells[1];
    const Rect& mark = cells[2];
    const Rect& cost = cells[3];

    const float nameWidth =
        DrawLabelIn(g, topic.name_, name.X + 2, row.middle, name.Width - 4, booms ? DARK_BLUE : BLACK, LEFT_MIDDLE);
    // A booming theme gives its cell to the boom word for one turn and to the usual rating or
    // level for the other, so neither is lost.
    if (booms && firstTurn) {
        DrawBoomWord(g, mark.X, row.middle, mark.Width, CENTER_MIDDLE);
    } else if (ShowsMarks()) {
        // A pair without a verdict gets the gray word instead of an empty cell.
        DrawVerdictIn(g, mark, GetPairingVerdict(*pair.genru, *pair.theme).value_or(Verdict{u"初", GRAY}));
    } else {
        DrawLevel(g, mark, topic, firstTurn);
    }
    // A theme's cost comes from GetCost() and not from the plain field, which is what a genre
    // shows.
    DrawLabelIn(g, MoneyText(genres ? topic.cost_ : pair.theme->GetCost()), cost.X, row.middle, cost.Width - 2, BLACK,
                RIGHT_MIDDLE);
    // Beside the name, where it covers none of it.
    const Ref<Seb>& newMark = ComSprite(RESCOM_NEW);
    // The mark follows the name with a gap of 3, but goes no further right than where it would end
    // at the next column. With a mark 20 wide that limit is name.X + 102 - 20 = name.X + 82, so a
    // name of 60 leaves it at name.X + 65.
    const float markX = std::min(name.X + 2 + nameWidth + 3, static_cast<float>(mark.X - WidthOf(newMark)));
    DrawNewMark(g, form, topic, markX, row.middle - HeightOf(newMark) / 2 - newMark->GetBRect(0).Y);
}

void Draw(SubForm& form, Graphics& g) {
    const bool genres = ListsGenres(form);
    const Window window = DrawStandardWindow(g, form,
                                             {.title = genres ? u"番組のジャンルを選択" : u"番組のテーマを選択",
                                              .page = form.page_,
                                              .pages = form.qlist1_.Size()});
    DrawHeadings(g, window, genres);
    const Array<ListRow> rows = GetListRows(form, window, PLACES, PLACES);
    for (const ListRow& row : rows) {
        DrawSelectionBar(g, row, 7, 14);
        // Only filled places can be touched, in line with the check in Update.
        if (IsFilledPlace(form, row.index)) AddRowTouch(g, row, 0, 0, TouchOption::FLAG_MARKER);
        const int entry = form.qlist1_[form.page_][row.index];
        if (entry != EMPTY_PLACE) DrawEntry(g, form, row, Pair(form, entry));
    }
    if (form.Active()) DrawRowCursor(g, rows);

    // Below the rows, everything is about the entry under the cursor. On an empty place one half
    // is null, so there is no verdict, and GetPlanCost is given the null half.
    const Pair pair(form, GetPagedEntry(form));
    DrawPairingQuestion(g, window, genres ? form.theme_->name_ : form.genru_->name_);
    if (pair.genru && pair.theme) DrawPairingAnswer(g, window, GetPairingVerdict(*pair.genru, *pair.theme));
    DrawCostNotice(g, form, window, GetPlanCost(pair.genru, pair.theme, form.rokehan_, form.list2_));
}

// The type has to match the init and finish functions, because Update and Draw are shared and the
// drawing picks its table by the type alone.
WindowType MakeRow(int type, void (*init)(SubForm&), void (*finish)(SubForm&)) {
    return {.type = type,
            .init = init,
            .update = Update,
            .draw = Draw,
            .finish = finish,
            .softKeys = {SOFT_KIRIKAE, SOFT_MODORU},
            .placement = Placement::Planning};
}

}  // namespace

WindowType GenruListWindow() { return MakeRow(SubForm::TYPE_GENRU_SELECT, InitGenres, FinishGenres); }

WindowType ThemeListWindow() { return MakeRow(SubForm::TYPE_THEME_SELECT, InitThemes, FinishThemes); }

}  // namespace quendrast::windows
