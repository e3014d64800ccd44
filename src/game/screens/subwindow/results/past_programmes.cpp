// The three windows that leaf through programmes of the history, whose places in it are list1_: to make a sequel, to
// fill a regular slot (value1_), and to reorganise a regular programme.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/kits/regulars.h"
#include "game/screens/subwindow/results/family.h"
#include "game/screens/subwindow/results/programme_pages.h"
#include "game/screens/subwindow/results/programme_view.h"

namespace quendrast::windows {
namespace {

constexpr int BUTTON_WIDTH = 76;

// page_ is a place in list1_, and list1_ gives the place in the history: with list1_ {7, 3, 0} and
// page_ 1 the answer is 3. list1_ must not be empty.
int GetHistoryIndex(const SubForm& form) { return form.list1_[form.page_]; }

// Common start of the three windows. page_ is left as it was set before, so a window can begin at
// a later programme of the list.
void ShowPages(SubForm& form, const Array<int>& pages, int button) {
    form.bangumiPageInfo_ = pages;
    form.select2_ = button;
    form.bangumi_ = Game().bangumiList_[GetHistoryIndex(form)];
}

// Common update: left and right change the programme, the scroll changes the page within it, and
// `select` does what the window is for.
void Browse(SubForm& form, void (*select)(SubForm&)) {
    if (const int step = HorizontalStepBothKeys(); step != 0) {
        form.page_ = Wrap(form.page_ + step, form.list1_.Size());
        // Drawing and selecting both read bangumi_, so it has to follow page_ at once.
        form.bangumi_ = Game().bangumiList_[GetHistoryIndex(form)];
    }
    form.ScrollControl(form.bangumiPageInfo_.Size(), 1);
    // The window may be gone after `select`, so no further key is looked at.
    if (SelectPressed()) return select(form);
    if (CloseOnBack(form)) return;
    if (SoftKeyPressed(SOFT_TALENT)) Open(form, SubForm::TYPE_TALENT_LIST).bangumi_ = form.bangumi_;
}

WindowType MakeRow(int type, void (*init)(SubForm&), void (*update)(SubForm&), void (*draw)(SubForm&, Graphics&)) {
    return {.type = type, .init = init, .update = update, .draw = draw, .softKeys = {SOFT_TALENT, SOFT_MODORU}};
}

// ---- A back number ----

void InitBackNumber(SubForm& form) { ShowPages(form, {BANGUMIPAGE_BACKNUMBER, BANGUMIPAGE_MAIN}, BUTTON_RIGHT); }

// The refusals come first, while the player's windows still stand; after them the plan opens
// filled in from the original.
void PlanSequel(SubForm& form) {
    if (Game().GetStaffNum() == 0) {
        Game().ExecEvent(EventData::ID_NGMAKE_EMPTY, StationName());
        return;
    }
    if (Game().bangumi_) {
        form.Push(u"番組制作中は実行できません。");
        return;
    }
    // Taken before the windows are removed, this one among them. The programme itself stays in the
    // history.
    const Bangumi& original = *form.bangumi_;
    Game().RemoveAllSubForms();
    SubForm& plan = Open(form, SubForm::TYPE_BANGUMI_SEISAKU);
    plan.genru_ = original.GetGenru();
    plan.theme_ = original.GetTheme();
    plan.rokehan_ = original.GetRokehan();
    plan.text2_ = original.name_;
    // Of the cast, just the first member is carried over.
    plan.list2_ = {original.chara_[0]};
}

void UpdateBackNumber(SubForm& form) { Browse(form, PlanSequel); }

void DrawBackNumber(SubForm& form, Graphics& g) {
    const Window window = DrawProgrammePage(g, form, u"番組情報");
    const Edges& box = window.box;
    DrawChoiceButton(g, form, window, u"続編制作", box.right - BUTTON_WIDTH, BUTTON_WIDTH, BUTTON_RIGHT);
    // The two pages share the footer: bloopers on this one, the review score on the other.
    if (GetShownPage(form) == BANGUMIPAGE_MAIN) return DrawBlooperCount(g, window, *form.bangumi_);
    // The score stands alone on its line, so it needs no padding to line up with others.
    DrawLabelIn(g, Text(u"雑誌ﾚﾋﾞｭｰ　<0>点", form.bangumi_->crossTenTotal_), box.left, window.footerY, box.width / 2,
                BLACK, LEFT);
}

// ---- A candidate for a slot ----

void InitOffer(SubForm& form) { ShowPages(form, {BANGUMIPAGE_REGULAR1, BANGUMIPAGE_MAIN}, BUTTON_RIGHT); }

void TakeOffer(SubForm& form) {
    const Bangumi& programme = *form.bangumi_;
    // A programme passes when its regular run is over or it is a back number.
    if (!programme.IsRegularFinish() && programme.state_ != Bangumi::STATE_BACKNUMBER) {
        form.Push(u"制作中と放送中の番組は選択できません");
    } else if (HasHadSlot(programme)) {
        form.Pop();
    } else if (RequireMoney(form, programme.GetRegularCost())) {
        // The money is taken before the window closes with the programme's place in the history as
        // its result, which tells the opener what was chosen.
        Game().SubMoney(programme.GetRegularCost(), REPORT_BANGUMI);
        form.Pop(GetHistoryIndex(form));
    }
}

void UpdateOffer(SubForm& form) { Browse(form, TakeOffer); }

void DrawOffer(SubForm& form, Graphics& g) {
    const Bangumi& programme = *form.bangumi_;
    const Window window = DrawProgrammePage(g, form, u"ﾚｷﾞｭﾗｰ番組を決めよう", form.value1_);
    const Edges& box = window.box;
    if (HasHadSlot(programme)) {
        g.SetColor(BLACK);
        const Rect button = form.DrawCommand(g, u"閉じる", SCREEN_CENTER, window.footerY, CENTER, true, 5, true);
        // Sends the value of BUTTON_RIGHT like the usual button, so that a tap arrives in
        // TakeOffer, which closes the window without a charge.
        AddTouch(g, GameView::ID_DLGCMD, button, GameView::VALUE_SELECT2 | BUTTON_RIGHT);
    } else {
        DrawChoiceButton(g, form, window, u"決定", box.right - BUTTON_WIDTH, BUTTON_WIDTH, BUTTON_RIGHT);
    }

    if (GetShownPage(form) == BANGUMIPAGE_MAIN) {
        DrawBlooperCount(g, window, programme, false);
    } else if (!HasHadSlot(programme)) {
        DrawLabelIn(g, Text(u"ﾚｷﾞｭﾗｰ維持 <0>/月", MoneyText(programme.GetRegularIzihi())), box.left, window.footerY + 6,
                    130, COST_ORANGE, LEFT_MIDDLE);
    }
}

// ---- A regular programme ----

void InitRegular(SubForm& form) {
    ShowPages(form, {BANGUMIPAGE_REGULAR0, BANGUMIPAGE_MAIN, BANGUMIPAGE_REGULAR_FAN}, BUTTON_LEFT);
}

void Reorganise(SubForm& form) {
    // Matches DrawRegular, which shows no button in these two cases.
    if (IsBeingRemade(*form.bangumi_) || GetShownPage(form) == BANGUMIPAGE_REGULAR_FAN) return;
    OpenChild(form, SubForm::TYPE_BANGUMI_SAIHEN_MENU).value1_ = GetHistoryIndex(form);
}

void UpdateRegular(SubForm& form) {
    const Ref<SubForm> menu = TakeChild(form);
    // A menu closed without an answer falls through to browsing in the same frame; any other
    // answer becomes this window's own result.
    if (menu && menu->result_ != ANSWER_NONE) {
        form.Pop(menu->result_);
    } else {
        Browse(form, Reorganise);
    }
}

void DrawPolicy(Graphics& g, const Window& window, int policy) {
    const int x = window.box.left;
    const int y = window.footerY + 6;
    DrawPolicyIcon(g, policy, x, y, 0.75f);
    // The name gets what is left of half the box after the icon's 18.
    DrawLabelIn(g, Bangumi::REGULAR_HOUSOU_HOUSHIN_NAME[policy], x + 18, y, window.box.width / 2 - 18, BLACK,
                LEFT_MIDDLE);
}

void DrawRegular(SubForm& form, Graphics& g) {
    const Bangumi& programme = *form.bangumi_;
    const Window window = DrawProgrammePage(g, form, u"ﾚｷﾞｭﾗｰ番組情報", programme.GetRegularZikantai());
    // DrawBangumiFan writes the total of fans on the footer line, so nothing else is put there.
    if (GetShownPage(form) == BANGUMIPAGE_REGULAR_FAN) return;
    if (IsBeingRemade(*form.bangumi_)) return DrawFooter(g, window, u"番組再編中");
    DrawChoiceButton(g, form, window, u"番組再編", window.box.right - 100, 90, BUTTON_LEFT);
    if (programme.regularHousouHoushin_ != Bangumi::REGULAR_HOUSOU_HOUSHIN0) {
        DrawPolicy(g, window, programme.regularHousouHoushin_);
    }
}

}  // namespace

WindowType BackNumberInfoWindow() {
    return MakeRow(SubForm::TYPE_BACKNUMBER_INFO, InitBackNumber, UpdateBackNumber, DrawBackNumber);
}

WindowType SlotOfferWindow() {
    return MakeRow(SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER_INFO, InitOffer, UpdateOffer, DrawOffer);
}

WindowType RegularInfoWindow() {
    return MakeRow(SubForm::TYPE_BANGUMI_HYOU_BANGUMI_INFO, InitRegular, UpdateRegular, DrawRegular);
}

}  // namespace quendrast::windows
