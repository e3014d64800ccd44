// The choice of the programme to exhibit at the yearly TV expo.

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/reports/family.h"

namespace quendrast::windows {
namespace {

// Offers the finished programmes for the expo, page by page, with staying away as the first entry.
// A select leads to Propose, which asks for a yes; a later update takes the answer, and Confirm
// then pays and hands the programme to the game form, or notes that nobody came. The cursor must
// stay on the entry in between, since the answer doesn't carry it. Entries are indexes into
// bangumiList_, except STAY_AWAY and EMPTY_PLACE, which have to be told apart before GetProgramme
// is called.
constexpr int PLACES = SubForm::SHOW_LIST_NUM_5;
// An entry is this one, or a programme's index in the history.
constexpr int STAY_AWAY = -2;

const Ref<Bangumi>& GetProgramme(int entry) { return Game().bangumiList_[entry]; }

// The finished programmes, best rated first.
Array<int> ListEntries() {
    Array<int> entries{STAY_AWAY};
    for (int i = 0; i < Game().bangumiList_.Size(); i++) {
        if (GetProgramme(i)->state_ == Bangumi::STATE_BACKNUMBER) entries.Add(i);
    }
    // Sorting starts at the second entry, which keeps STAY_AWAY on top and its -2 from being used
    // as an index. Programmes with equal ratings stay in the order of the history.
    std::stable_sort(entries.begin() + 1, entries.end(), [](int a, int b) {
        return GetProgramme(a)->GetShityouritsuHeikin() > GetProgramme(b)->GetShityouritsuHeikin();
    });
    return entries;
}

void Init(SubForm& form) {
    form.list1_ = ListEntries();
    form.qlist1_ = Paginate(form.list1_, PLACES);
    // Counted on opening, so an expo that is then turned down counts too.
    SaveInt(SAVEI_FENRO_KAISUU)++;
    // The first expo has an event of its own; the usual one runs only when that one doesn't.
    if (!RunOnce(EventData::ID_HAZIMETE_EXPOLO_KAISAI)) Game().ExecEvent(EventData::ID_MAIKAI_EXPOLO_KAISAI);
}

void Propose(SubForm& form, int entry) {
    if (entry == STAY_AWAY) return Ask(form, u"出展を見送りますか？");
    const Bangumi& programme = *GetProgramme(entry);
    // Checked before the question, so that a yes is asked for only when the cost can be met.
    if (!RequireMoney(form, programme.cost_)) return;
    Ask(form, Text(u"『<0>』\n<1>で出展しますか？", programme.name_, MoneyText(programme.cost_)));
}

void Confirm(SubForm& form, int entry) {
    if (entry == STAY_AWAY) {
        SaveInt(SAVEI_LAST_FENRO_NINNZUU) = 0;
    } else {
        // The money goes only here, after the yes; Propose has merely checked it.
        Game().SubMoney(GetProgramme(entry)->cost_, REPORT_ETC);
        Game().frmGame_->ToFenro(GetProgramme(entry));
    }
    form.Pop();
}

void Update(SubForm& form) {
    // The answer is taken before the cursor can move, so it applies to the entry that was asked
    // about.
    if (TakeYes(form) && GetPagedEntry(form) != EMPTY_PLACE) return Confirm(form, GetPagedEntry(form));
    MovePagedCursor(form);
    if (SelectPressed() && GetPagedEntry(form) != EMPTY_PLACE) Propose(form, GetPagedEntry(form));
}

// There is no way back from the expo but to turn it down.
void OfferToStayAway(SubForm& form) {
    // The cursor has to be on this entry first, so that the select which follows asks about
    // staying away, not about a programme.
    SeekPagedEntry(form, STAY_AWAY);
    BackSelects(form);
}

void DrawProgramme(Graphics& g, const Edges& box, const ListRow& row, const Bangumi& programme) {
    DrawLabelIn(g, programme.name_, row.rect.X + 12, row.middle, 128, BLACK, LEFT_MIDDLE);
    // A programme that costs too much is shown in red but can still be selected; Propose then
    // turns it down.
    DrawLabel(g, MoneyText(programme.cost_), row.rect.GetRight() - 12, row.middle,
              Game().CheckMoney(programme.cost_) ? BLACK : RED, RIGHT_MIDDLE);
    // The rating's line at the bottom of the box is shared by all rows, so only the selected one
    // may write there.
    if (!row.selected) return;

    const int half = box.width / 2;
    DrawLabelIn(g, u"平均視聴率", box.left, box.bottom - 9, half, BLUE, CENTER_MIDDLE);
    DrawLabelIn(g, RatingText(programme.GetShityouritsuHeikin()), box.left + half, box.bottom - 9, half, BLACK,
                CENTER_MIDDLE);
}

void DrawRecord(Graphics& g, const Window& window) {
    constexpr int LABEL_WIDTH = 120;
    // 0 stands for no record yet.
    const int best = SaveInt(SAVEI_BEST_FENRO_NINNZUU);
    DrawLabelIn(g, u"過去最高の来場者数", window.box.left, window.footerY, LABEL_WIDTH, BLUE, LEFT);
    DrawLabelIn(g, best == 0 ? u"記録なし" : PeopleText(best), window.box.left + LABEL_WIDTH, window.footerY,
                window.box.width - LABEL_WIDTH, BLACK, RIGHT);
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(
        g, form, {.title = u"どの番組で出展しますか？", .page = form.page_, .pages = form.qlist1_.Size()});
    DrawLabel(g, u"番組名", window.box.left + 10, window.headerY, DARK_BLUE);
    DrawLabel(g, u"費用", window.box.right - 10, window.headerY, DARK_BLUE, RIGHT);
    DrawBoxRule(g, window, 18);

    const Array<ListRow> rows = GetListRows(form, window, PLACES, PLACES);
    for (const ListRow& row : rows) {
        DrawSelectionBar(g, row, 10, 20);
        // An empty place takes no touch, just as Update ignores a select on it.
        if (IsFilledPlace(form, row.index)) AddRowTouch(g, row, 10, 20, TouchOption::FLAG_MARKER);
        const int entry = form.qlist1_[form.page_][row.index];
        if (entry == STAY_AWAY) {
            DrawLabelIn(g, u"出展しない", row.rect.X + 12, row.middle, row.rect.Width - 39, BLACK, LEFT_MIDDLE);
        } else if (entry != EMPTY_PLACE) {
            DrawProgramme(g, window.box, row, *GetProgramme(entry));
        }
    }
    DrawRowCursor(g, rows);
    DrawRecord(g, window);
}

}  // namespace

WindowType ExpoListWindow() {
    return {.type = SubForm::TYPE_FENRO_LIST, .init = Init, .update = Update, .draw = Draw, .backKey = OfferToStayAway};
}

}  // namespace quendrast::windows
