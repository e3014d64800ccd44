// The two lists of past programmes: the back numbers, and the candidates for the slot value1_.
// Their entries are places in the history.

#include "core/config.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/schedule/family.h"
#include "game/screens/subwindow/schedule/timetable.h"
#include "game/screens/surfaces/game_pad.h"

namespace quendrast::windows {
namespace {

// The page size for Paginate and the row count for GetListRows. The two must agree, because
// DrawList uses a row's index directly as a place on the page.
constexpr int PLACES = SubForm::SHOW_BACKNUMBER_H;

// How a list writes one programme.
using DrawEntry = void (*)(Graphics&, const ListRow&, const Bangumi&);

// Appends the places of the matching programmes in history order and does not clear list1_, so a
// caller can build a list from several groups by calling this repeatedly.
void ListWhere(SubForm& form, bool (*qualifies)(const Bangumi&)) {
    const auto& history = Game().bangumiList_;
    for (int i = 0; i < history.Size(); i++) {
        if (qualifies(*history[i])) form.list1_.Add(i);
    }
}

// Select is tested before back, so back counts only in an update without a select. Selecting an
// empty place does nothing, and the list stays open.
void Browse(SubForm& form, int childType) {
    MovePagedCursor(form);
    if (!SelectPressed()) {
        CloseOnBack(form);
    } else if (const int entry = GetPagedEntry(form); entry != EMPTY_PLACE) {
        SubForm& child = OpenChild(form, childType);
        // The child gets the whole list and not just this page, so its own position can run across
        // page borders.
        child.list1_ = form.list1_;
        // In the child, page_ is a position in the flat list1_, not a page number as it is here.
        // With history places 4, 7 and 9 listed, choosing 9 gives page_ 2.
        child.page_ = form.list1_.IndexOf(entry);
        child.value1_ = form.value1_;
    }
}

void DrawNameAndNote(Graphics& g, const ListRow& row, const Bangumi& programme, int nameInk, const String& note,
                     int noteInk) {
    // The name starts 12 in and may take the width less 80. On a row 200 wide it ends by 132,
    // which leaves 56 for the note before the right margin of 12.
    DrawLabelIn(g, programme.name_, row.rect.X + 12, row.middle, row.rect.Width - 80, nameInk, LEFT_MIDDLE);
    DrawLabel(g, note, row.rect.GetRight() - 12, row.middle, noteInk, RIGHT_MIDDLE);
}

void DrawDebugFigures(Graphics& g, const ListRow& row, const Bangumi& programme) {
    const FontScope small(g, 10);
    DrawLabel(g, Concat(programme.CalcPopularity(), u"  ", programme.date_ / 1000), row.rect.GetCenter().X, row.middle,
              RED, CENTER_MIDDLE);
}

struct ListTexts {
    String title, column, footer;
};

// Both lists share this frame and differ only in their texts and in drawEntry, which is called for
// filled places alone.
void DrawList(Graphics& g, SubForm& form, const ListTexts& texts, DrawEntry drawEntry) {
    const Window window =
        DrawStandardWindow(g, form, {.title = texts.title, .page = form.page_, .pages = form.qlist1_.Size()});
    DrawColumnHeadings(g, window, u"番組名", texts.column);
    DrawFooter(g, window, texts.footer);
    // With nothing listed there is no page to index below, so only the window, headings and footer
    // appear.
    if (form.qlist1_.IsEmpty()) return;

    for (const ListRow& row : GetListRows(form, window, PLACES, PLACES)) {
        DrawSelectionBar(g, row, 10, 20);
        if (IsFilledPlace(form, row.index)) AddRowTouch(g, row);
        // Entries are indices into bangumiList_, and EMPTY_PLACE is not one, so it has to be ruled
        // out before the lookup.
        if (const int entry = form.qlist1_[form.page_][row.index]; entry != EMPTY_PLACE) {
            const Bangumi& programme = *Game().bangumiList_[entry];
            drawEntry(g, row, programme);
            if (Config::DEBUG && form.pad_->visibleTouchRange_) DrawDebugFigures(g, row, programme);
        }
        // Drawn after the entry so that the cursor lies over the text, and on empty places as
        // well.
        DrawRowCursor(g, row);
    }
}

// ---- The back numbers ----

void InitBackNumbers(SubForm& form) {
    // ListWhere only appends, so whatever was left in list1_ would be listed again.
    form.list1_.Clear();
    ListWhere(form, [](const Bangumi& programme) { return programme.CheclBacknumber(); });
    form.qlist1_ = Paginate(form.list1_, PLACES);
}

void UpdateBackNumbers(SubForm& form) {
    // When the detail window has closed, the cursor goes to the programme it was showing last,
    // which may be on another page than the one it was opened from. Browse then runs in the same
    // update.
    if (const Ref<SubForm> child = TakeChild(form)) SeekPagedEntry(form, child->list1_[child->page_]);
    Browse(form, SubForm::TYPE_BACKNUMBER_INFO);
}

void DrawBackNumber(Graphics& g, const ListRow& row, const Bangumi& programme) {
    DrawNameAndNote(g, row, programme, BLACK, RatingText(programme.GetShityouritsuMax()), BLACK);
}

void DrawBackNumbers(SubForm& form, Graphics& g) {
    DrawList(g, form, {u"バックナンバー", u"最高視聴率", u"過去36作品まで記録されます"}, DrawBackNumber);
}

// ---- The candidates. Present and former regulars are listed too, but the offer window turns them down ----

void InitCandidates(SubForm& form) {
    form.list1_.Clear();
    // The three groups follow one another in the list: back numbers that were never regulars, then
    // the present regulars, then the former ones. The first test leaves out both kinds of regulars
    // so that they are not listed twice.
    ListWhere(form, [](const Bangumi& programme) {
        return programme.CheclBacknumber() && !programme.IsRegular() && !programme.IsRegularFinish();
    });
    for (const int regular : ListRegulars()) form.list1_.Add(regular);
    ListWhere(form, [](const Bangumi& programme) { return programme.IsRegularFinish(); });
    form.qlist1_ = Paginate(form.list1_, PLACES);
}

void UpdateCandidates(SubForm& form) {
    // An answered offer closes this list too and hands its result on to the opener. An offer
    // closed with ANSWER_NONE falls through to Browse, and unlike in the back numbers the cursor
    // is not moved to the child's last entry.
    if (const Ref<SubForm> offer = TakeChild(form); offer && offer->result_ != ANSWER_NONE) {
        form.Pop(offer->result_);
    } else {
        Browse(form, SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER_INFO);
    }
}

// The order of the tests decides the note: being a regular or a former one counts before state_,
// and a cost is shown only for a programme in STATE_BACKNUMBER.
void DrawCandidate(Graphics& g, const ListRow& row, const Bangumi& programme) {
    if (programme.IsRegular()) {
        const String word = u"ﾚｷﾞｭﾗｰ";
        DrawNameAndNote(g, row, programme, BLACK, word, DARK_BLUE);
        // The word ends 12 from the right edge, so 14 puts the icon 2 clear of it. For a word 40
        // wide, the word starts at 52 from the edge and the icon ends at 54.
        DrawIcon(g, RESCOM_ICON_ZIKANTAI, row.rect.GetRight() - g.StringWidth(word) - 14, row.middle,
                 programme.GetRegularZikantai(), RIGHT_MIDDLE);
    } else if (programme.IsRegularFinish()) {
        DrawNameAndNote(g, row, programme, GUtil::COLOR_GRAY, u"ﾚｷﾞｭﾗｰ終了", GUtil::COLOR_GRAY);
    } else if (programme.state_ == Bangumi::STATE_BACKNUMBER) {
        DrawNameAndNote(g, row, programme, BLACK, MoneyText(programme.GetRegularCost()), BLACK);
    } else {
        // Any state other than the two tested here reads as being on air.
        DrawNameAndNote(g, row, programme, BLACK, programme.state_ == Bangumi::STATE_DEVELOP ? u"制作中" : u"放送中",
                        RED);
    }
}

void DrawCandidates(SubForm& form, Graphics& g) {
    DrawList(g, form, {u"ﾚｷﾞｭﾗｰ番組を決めよう", u"費用", u"ﾚｷﾞｭﾗｰ番組を設定しよう！"}, DrawCandidate);
}

}  // namespace

WindowType BackNumberListWindow() {
    return {.type = SubForm::TYPE_BACKNUMBER,
            .init = InitBackNumbers,
            .update = UpdateBackNumbers,
            .draw = DrawBackNumbers,
            .softKeys = {.right = SOFT_MODORU}};
}

WindowType SlotCandidateListWindow() {
    return {.type = SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER,
            .init = InitCandidates,
            .update = UpdateCandidates,
            .draw = DrawCandidates,
            .softKeys = {.right = SOFT_MODORU}};
}

}  // namespace quendrast::windows
