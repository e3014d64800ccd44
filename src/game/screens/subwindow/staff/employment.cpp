// Hiring from the applicants of a recruitment drive (list1_), and the two windows that it can lead to: a look at the
// present staff, and a dismissal to make room.

#include "game/data/people/honorifics.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/family.h"
#include "game/screens/subwindow/staff/staff_page.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"

namespace quendrast::windows {
namespace {

// The arg1_ of a window that the hiring window has opened.
constexpr int FROM_HIRING = 1;
// The result with which the dismissal window tells the hiring window that a place is free.
constexpr int RESULT_DISMISSED = 0;
constexpr int QUESTION_STOP_HIRING = 100;

// Somebody without a speech of their own makes one of ten standard ones.
void MakeSpeech(const Character& person, const ScriptRef& own, int firstStandard) {
    // The standard speeches must be ten events in a row from firstStandard: somebody with id 23
    // makes the one at firstStandard + 3.
    if (own->IsEmpty()) return RunAs(person, firstStandard + person.id_ % 10);
    SaveInt(SAVEI_TALK_CHARA) = person.id_;
    Game().ExecuteScript(own, true);
}

void CloseOnReturn(SubForm& form) {
    if (!SoftKeyPressed(SOFT_MODORU)) return;
    // The hiring window is still open underneath, so its event to continue is started before this
    // window closes.
    if (form.arg1_ == FROM_HIRING) Game().ExecEvent(EventData::ID_EMPLOY_CONTINUE);
    form.Pop();
}

// ---- The present staff ----

void UpdateInfo(SubForm& form) {
    // The return key is looked at only when TurnStaffPages reports true.
    if (TurnStaffPages(form)) CloseOnReturn(form);
}

void DrawInfo(SubForm& form, Graphics& g) {
    const std::optional<Window> window = DrawStaffPage(g, form, {.title = u"社員情報"});
    // Without a window there is nothing to draw on yet, and the same test opens each draw function
    // here.
    if (!window) return;
    if (form.arg1_ == FROM_HIRING) DrawStaffPrompt(g, *window, u"自社のｽﾀｯﾌの情報です");
    DrawFooter(g, *window, Text(u"<0>のｽﾀｯﾌ", StationName()), BLACK);
}

// ---- Hiring ----

// The cheapest first, and those who apply for the first time after all others.
void InitHiring(SubForm& form) {
    // False sorts before true, so new_ outweighs the price: an earlier applicant at 500 comes
    // before a new one at 100. Equal pairs keep their order.
    std::ranges::stable_sort(form.list1_, {}, [](int id) {
        const Character& applicant = *Game().characters_[id];
        return std::pair(applicant.new_, applicant.contract_);
    });
    InitSheets(form);
}

// Reached either directly from OfferContract or, when the staff was full, after a dismissal. Both
// ways rely on the applicant still being the shown person.
void Hire(SubForm& form) {
    AppData& game = Game();
    Character& applicant = GetShownPerson(form);
    MakeSpeech(applicant, applicant.employScript_, EventData::ID_EMPLOY1);
    applicant.ChangeState(Character::STATE_EMPLOY);
    // An applicant need not be on the map. One who is there drops the current script and becomes
    // an ordinary member of the office.
    if (const Ref<Human> human = game.map_->SearchHuman(applicant)) {
        human->ChangeState(Human::STATE_NORMAL);
        human->ClearScript();
    }
    game.SubMoney(applicant.contract_, REPORT_STAFF);
    // The applicant leaves the list only after the speech, the new state and the payment, as
    // GetShownPerson would give somebody else from here on. The reference taken above stays in
    // use.
    DropShownPerson(form);
    // During a shoot the new member has to be added to the studio as well.
    if (game.mapS_) game.AddStaffStudio(applicant);
}

void OfferContract(SubForm& form) {
    const Character& applicant = GetShownPerson(form);
    // Money is checked before room, so nobody is dismissed for an applicant whom the player cannot
    // pay.
    if (!RequireMoney(form, applicant.contract_)) return;
    if (Game().GetStaffNum() < Game().GetStaffMax()) return Hire(form);
    Game().ExecEvent(EventData::ID_EMPLOY_MAX, NameInSentence(applicant.name_));
    // Nothing is hired yet. UpdateHiring completes it once the dismissal window comes back with
    // RESULT_DISMISSED.
    OpenChild(form, SubForm::TYPE_STAFF_KAIKO).arg1_ = FROM_HIRING;
}

// A child that has closed is dealt with before any key, because it may be the answer to the
// closing question or the dismissal that makes room. The dialogId_ singles out the question.
void UpdateHiring(SubForm& form) {
    const Ref<SubForm> child = TakeChild(form);
    if (child && child->dialogId_ == QUESTION_STOP_HIRING && child->result_ == ANSWER_YES) {
        form.Pop();
    } else if (child && child->result_ == RESULT_DISMISSED) {
        Hire(form);
    } else if (ChooseOnStaffPages(form)) {
        OfferContract(form);
    } else if (SoftKeyPressed(SOFT_KANRYOU)) {
        Ask(form, u"今回の募集を締め切りますか？", QUESTION_STOP_HIRING);
    } else if (SoftKeyPressed(SOFT_ZISYA)) {
        // The argument makes the staff window show its hiring prompt and start the continue event
        // on return.
        Open(form, SubForm::TYPE_CHARAINFO).arg1_ = FROM_HIRING;
    }
}

// The key to the player's own staff is left out while there is nobody to show.
SoftKeys GetHiringKeys(const SubForm&) { return {Game().GetStaffNum() > 0 ? SOFT_ZISYA : SOFT_NONE, SOFT_KANRYOU}; }

void DrawHiring(SubForm& form, Graphics& g) {
    const std::optional<Window> window = DrawStaffPage(g, form, {.title = u"社員の雇用"});
    if (!window) return;
    const Character& applicant = GetShownPerson(form);
    const bool english = Speaks(Languages::English);
    const int y = window->footerY;
    DrawStaffPrompt(g, *window, applicant.employComment_);
    DrawLabel(g, u"契約金", window->box.left + (english ? 0 : 10), y, BLUE);
    DrawLabel(g, MoneyText(applicant.contract_), english ? 150 : 130, y, GetPriceColor(applicant.contract_), RIGHT);
    AddTouch(g, GameView::ID_DLGCMD, form.DrawCommand(g, u"雇用する", window->box.right - 20, y, RIGHT, true, 5, true));
}

// ---- Dismissal ----

// During a shoot the office is not running, so nobody would see the person out of it.
void SendHome(const Character& person) {
    AppData& game = Game();
    if (const Ref<Human> inOffice = game.map_->SearchHuman(person)) {
        // Giving up the seat and the script is all that happens on a normal day; the figure is
        // taken off the map at once only during a shoot.
        inOffice->SetSeat(nullptr);
        inOffice->ClearScript();
        if (game.mapS_) game.map_->RemoveHuman(inOffice);
    }
    // There is no studio map outside a shoot, and then this part is passed over.
    if (const Ref<Human> inStudio = game.mapS_ ? game.mapS_->SearchHuman(person) : nullptr) {
        inStudio->ClearScript();
        inStudio->ClearHome();
        inStudio->ClearVisit();
    }
}

void Dismiss(SubForm& form) {
    Character& person = GetShownPerson(form);
    // The speech is started while the person still belongs to the staff.
    MakeSpeech(person, person.layoffScript_, EventData::ID_LAYOFF1);
    person.ChangeState(Character::STATE_FINDED);
    SendHome(person);
    // Opened by itself, the window stays open for further dismissals. Opened from hiring, it
    // closes after one, and its result lets the waiting applicant in.
    if (form.arg1_ != FROM_HIRING) return DropShownPerson(form);
    form.Pop(RESULT_DISMISSED);
}

void UpdateDismissal(SubForm& form) {
    // The yes to the question asked below arrives in a later update, so it is taken before new
    // input.
    if (TakeYes(form)) return Dismiss(form);
    if (!ChooseOnStaffPages(form)) return CloseOnReturn(form);
    // A programme in production must keep at least one member of staff, so the last one cannot be
    // chosen.
    if (Game().bangumi_ && form.list1_.Size() <= 1) {
        form.Push(u"番組制作中はスタッフが\n一人必要です");
    } else {
        Ask(form, NameText(u"<0>さんを解雇します", NameInSentence(GetShownPerson(form).name_)));
    }
}

void DrawDismissal(SubForm& form, Graphics& g) {
    const std::optional<Window> window =
        DrawStaffPage(g, form, {.title = u"社員の解雇", .flag = WNDFLAG_BOX | WNDFLAG_TITLE_RED});
    if (!window) return;
    DrawStaffPrompt(g, *window, GetShownPerson(form).layoffComment_);
    DrawStaffButton(g, form, *window, u"解雇する", RED);
}

}  // namespace

WindowType StaffInfoWindow() { return MakeStaffPageRow(SubForm::TYPE_CHARAINFO, InitStaffPages, UpdateInfo, DrawInfo); }

WindowType HiringWindow() {
    WindowType row = MakeStaffPageRow(SubForm::TYPE_STAFF_KOYOU, InitHiring, UpdateHiring, DrawHiring);
    // The keys depend on the number of staff, so they are asked for through a function instead of
    // being fixed in the row.
    row.liveSoftKeys = GetHiringKeys;
    return row;
}

WindowType DismissalWindow() {
    return MakeStaffPageRow(SubForm::TYPE_STAFF_KAIKO, InitStaffPages, UpdateDismissal, DrawDismissal);
}

}  // namespace quendrast::windows
