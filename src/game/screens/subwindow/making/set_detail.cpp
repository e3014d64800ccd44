// One studio set a page, from list1_: on offer for the programme in production, or just on show. Both lead into the set
// editor.

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/making/family.h"
#include "game/screens/subwindow/making/marks.h"
#include "game/screens/subwindow/making/production.h"
#include "game/screens/subwindow/making/set_choice.h"
#include "game/ui/form_manager.h"

namespace quendrast::windows {
namespace {

// Both windows here page through the set ids in list1_, with page_ as the index of the shown set.
// On the offer page, a press either goes through the checks in Decide and on to Hire, which
// charges the money and replaces all windows with the programme choice, or enters the set editor.
// The plain page can only enter the editor. On the way there the open windows are kept in
// Game().tmpSubForms_, and each update function empties that store once it runs again. Whoever
// opens the offer must fill in list1_, page_, bangumi_ and theme_ first, as they are used without
// a check.
constexpr FixedArray OFFER_BUTTONS{u"決定", u"ｾｯﾄ調整"};
constexpr int BUTTON_DECIDE = 0;
constexpr int BUTTON_ARRANGE = 1;

SetData& GetShownSet(const SubForm& form) { return *Game().setData_[form.list1_[form.page_]]; }

// The open windows are put aside, and the studio screen pushes them again when the editor closes.
void EnterSetEditor(SubForm& form) {
    AppData& game = Game();
    Vector<Ref<SubForm>>& aside = game.tmpSubForms_.emplace();
    // This runs from the highest index down, so the store holds the windows in the reverse of the
    // manager's order. Forms that are not a SubForm give null and are left out. It has to happen
    // before RemoveAllSubForms, which takes the windows out of the manager.
    for (int i = form.formMan_->GetFormsNum() - 1; i >= 0; i--) {
        if (const Ref<SubForm> window = RefCast<SubForm>(form.formMan_->GetForm(i))) aside.Add(window);
    }
    game.RemoveAllSubForms();
    game.frmGame_->oldState_ = GameForm::STATE_MAIN;
    game.frmGame_->ToSetMode(GetShownSet(form).id_);
}

// The amounts are added to what the programme already has, so a second call for the same set would
// count them twice. The set's PARAM1 slot feeds the programme's PARAM_WADAI, while the other
// values keep their index.
void AddArtBonuses(Bangumi& programme, const SetData& set) {
    for (const int param : Bangumi::MAIN_PARAMS) programme.params_[param] += set.GetParam(param);
    programme.params_[Bangumi::PARAM_WADAI] += set.GetParam(Bangumi::PARAM1);
    programme.params_[Bangumi::PARAM_STUDIO_NETSU] += set.GetParam(Bangumi::PARAM_STUDIO_NETSU);
}

// Does not check the money itself, as Decide has done so. The cost is booked twice on purpose of
// the two accounts: off the station's money, and onto the programme's own cost_.
void Hire(SubForm& form, const SetData& set) {
    Bangumi& programme = *form.bangumi_;
    Game().SubMoney(set.cost_);
    Game().RemoveAllSubForms();
    programme.setId_ = set.id_;
    programme.cost_ += set.cost_;
    // DrawArtFigures shows the bonuses under the same condition, so the player sees them exactly
    // when they count.
    if (!set.extendScmd_.IsEmpty()) AddArtBonuses(programme, set);
    // InitChoice of the grid reads this id to put the set first the next time.
    SaveInt(SAVEI_LAST_SETDATA) = set.id_;

    // Opened only after RemoveAllSubForms, which would otherwise take this window away too.
    SubForm& choice = Open(form, SubForm::TYPE_KIKAKU_SELECT);
    choice.mode_ = SubForm::MODE_SET;
    choice.bangumi_ = form.bangumi_;
}

// The player has to have seen the set editor once.
void Decide(SubForm& form) {
    const SetData& set = GetShownSet(form);
    if (!Game().CheckAlreadyEvent(EventData::ID_HAZIMETE_SET_TYOUSEI_GAMEN)) {
        // Nothing is charged or hired on this press, and the money is not even looked at yet.
        Game().ExecEvent(EventData::ID_SET_TYOUSEI_YUUDOU);
        return;
    }
    if (!RequireMoney(form, set.cost_)) return;
    const bool isStale = RepeatsLastTwo([&](const Bangumi& earlier) { return earlier.setId_ == set.id_; });
    // A repeated set is remarked on but not forbidden: when RunOnce returns true the press ends
    // here with nothing charged, and when it returns false the hiring goes on.
    if (isStale && RunOnce(EventData::ID_HAZIMETE_ONAZI_SET_RENZOKU)) return;
    Hire(form, set);
}

// Left and right go through both buttons of each set.
void MoveOfferCursor(SubForm& form) {
    constexpr int BUTTONS = OFFER_BUTTONS.Size();
    // All buttons of all sets are numbered in one row. On page 2 with button 1 the place is 2 * 2
    // + 1 = 5, and a step to 6 gives page 3 with button 0.
    int place = form.page_ * BUTTONS + form.select_;
    StepHorizontally(place, form.list1_.Size() * BUTTONS);
    form.page_ = place / BUTTONS;
    form.select_ = place % BUTTONS;
}

void UpdateOffer(SubForm& form) {
    Game().tmpSubForms_.reset();
    // This comes before any other input, since a cancelled programme has closed the windows and
    // nothing may act on them afterwards.
    if (TakeCancellation(form)) return;
    RunOnce(EventData::ID_SET_TYOUSEI_YUUDOU);
    MoveOfferCursor(form);
    if (SelectPressed()) return form.select_ == BUTTON_ARRANGE ? EnterSetEditor(form) : Decide(form);
    if (!CloseOnBack(form)) UpdateWaysOut(form);
}

// The editor works on a stand-in programme, which has no place beside a real one.
void Arrange(SubForm& form) {
    AppData& game = Game();
    // Only a programme in STATE_BACKNUMBER may be let go for the editor. Any other state counts as
    // in production and leaves everything as it was, apart from the message.
    if (game.bangumi_ && game.bangumi_->state_ != Bangumi::STATE_BACKNUMBER) {
        form.Push(u"番組制作中は実行できません。");
        return;
    }
    game.bangumi_ = nullptr;
    EnterSetEditor(form);
}

void UpdateDetail(SubForm& form) {
    // Empties the store and learns in the same step whether it held windows, which means that the
    // editor has been entered from here and has closed again. The programme left over from it is
    // then dropped, so that it cannot make Arrange refuse the next visit.
    if (std::exchange(Game().tmpSubForms_, std::nullopt)) Game().bangumi_ = nullptr;
    StepHorizontally(form.page_, form.list1_.Size());
    if (SelectPressed()) return Arrange(form);
    CloseOnBack(form);
}

bool TouchOffer(SubForm& form, const TouchEvent& e) { return TouchPageArrows(form, e, form.list1_.Size()); }

// ---- Drawing ----

void DrawHeading(Graphics& g, const SubForm& form, const Window& window, const SetData& set) {
    const Edges& box = window.box;
    const int y = window.headerY + 6;
    // The seats are drawn first because their width decides where the icon goes and how much room
    // is left for the name. In a box 200 wide, a label of 40 leaves 200 - 40 - 20 = 140.
    const String seats = Text(u"出演者<co=25,85,255><0>人</co>", set.GetHumanNumMax());
    const float seatsWidth = DrawLabelIn(g, seats, box.left, y, box.width, BLACK, RIGHT_MIDDLE);
    DrawIcon(g, RESCOM_ICON_NINNZUU, box.right - seatsWidth - 2, y, 0, RIGHT_MIDDLE);
    const Ref<Seb>& newMark = ComSprite(RESCOM_NEW);
    const float room = box.width - seatsWidth - 20;
    // Room for the mark is kept for as long as the set is new, even while the mark is blinked off,
    // so the name does not change its width with each blink.
    const float nameWidth =
        DrawLabelIn(g, set.name_, box.left, y, set.new_ ? room - WidthOf(newMark) - 3 : room, BLACK, LEFT_MIDDLE);
    // Beside the name, where it covers none of it.
    if (set.new_ && Blinks(form.draw_, 10)) {
        newMark->Draw(g, box.left + nameWidth + 3, y - HeightOf(newMark) / 2 - newMark->GetBRect(0).Y);
    }
}

void DrawArtBonuses(Graphics& g, const Edges& box, const SetData& set) {
    DrawOutlinedLabel(g, u"美術ﾎﾞｰﾅｽ", box.left + 3, box.top + 11, BLUE, LEFT_MIDDLE);
    for (const int param : Bangumi::MAIN_PARAMS) {
        // The row follows from the parameter's number and not from its position in MAIN_PARAMS:
        // number 2 stands at top + 29 + 36 = top + 65.
        const int y = box.top + 29 + param * 18;
        DrawParamIcon(g, param, box.left + 3, y);
        DrawGain(g, RESNUM_NUM15, set.GetParam(param), box.left + 51, y, RIGHT_MIDDLE);
    }
}

void DrawRoomForArt(Graphics& g, const Edges& box, const SetData& set) {
    const String label =
        Speaks(Languages::English) ? Concat(Language::LT(u"美術"), u" ", Language::LT(u"ｺｽﾄ")) : u"ｺｽﾄ";
    const int y = box.top + 11;
    // On a card of their own, as the picture's walls and signs reach up there and the longer English word runs
    // into them.
    const int left = box.right - 48 - static_cast<int>(std::ceil(g.StringWidth(label))) - 4;
    // The card is as wide as the label needs. A label 30 wide puts its left edge at right - 82 and
    // makes it 81 wide, which ends one short of the box's right edge.
    GUtil::FillRect2(g, {left, y - 8, box.right - 1 - left, 17}, Rgb(160, 160, 146), WHITE);
    GUtil::DrawSlushNum(g, RESNUM_NUM7, box.right - 4, y, set.GetCost(), set.costMax_, RIGHT_MIDDLE);
    DrawOutlinedLabel(g, label, box.right - 48, y, BLUE, RIGHT_MIDDLE);
}

Window DrawSetPage(Graphics& g, SubForm& form, const String& title) {
    const SetData& set = GetShownSet(form);
    const Window window = DrawStandardWindow(
        g, form, {.title = title, .side = 5, .flag = 0, .page = form.page_, .pages = form.list1_.Size()});
    const Edges& box = window.box;
    GUtil::FillRect2(g, box.ToRect(), Rgb(160, 160, 146), WHITE);
    DrawHeading(g, form, window, set);
    {
        // The picture stops above the strip at the bottom, where the offer has its buttons and the
        // plain page its price. The block lifts the clip before the callers draw there.
        const ClipScope picture(g, box.left + 1, box.top + 1, box.width - 2, box.height - 22);
        set.Draw(g, box.left + 1, box.top + 1, box.width - 2, box.height - 21, 70, 40);
    }
    return window;
}

// Over the top of the picture, on a pale band as the price is, so that they read on any set.
void DrawArtFigures(Graphics& g, const Edges& box, const SetData& set) {
    Wash(g, {box.left + 1, box.top + 1, box.width - 2, 20});
    if (!set.extendScmd_.IsEmpty()) DrawArtBonuses(g, box, set);
    DrawRoomForArt(g, box, set);
}

void DrawPrice(Graphics& g, const Edges& box, int y, const SetData& set, int color) {
    DrawLabelIn(g, Text(u"<co=25,85,255>費用</co> <0>", MoneyText(set.cost_)), box.left, y, box.width, color,
                CENTER_MIDDLE);
}

void DrawButton(Graphics& g, SubForm& form, const String& text, int x, int y, int button) {
    const bool selected = form.select_ == button;
    g.SetColor(BLACK);
    const Rect area = form.DrawCommand(g, text, x, y, CENTER, selected, 10, selected);
    // A touch carries the same number that select_ is compared with, so touch and cursor mean the
    // same button.
    AddTouch(g, GameView::ID_DLGCMD, area, GameView::VALUE_SELECT | button);
}

void DrawOffer(SubForm& form, Graphics& g) {
    const SetData& set = GetShownSet(form);
    const Window window = DrawSetPage(g, form, u"ｽﾀｼﾞｵのｾｯﾄを選択");
    const Edges& box = window.box;
    Wash(g, {box.left + 1, box.bottom - 40, box.width - 2, 20});
    DrawPrice(g, box, box.bottom - 31, set, GetPriceColor(set.cost_));
    DrawArtFigures(g, box, set);
    DrawButton(g, form, OFFER_BUTTONS[BUTTON_DECIDE], 70, box.bottom - 16, BUTTON_DECIDE);
    DrawButton(g, form, OFFER_BUTTONS[BUTTON_ARRANGE], 170, box.bottom - 16, BUTTON_ARRANGE);
    DrawPairingQuestion(g, window, form.theme_->name_);
    DrawPairingAnswer(g, window, GetPairingVerdict(set, *form.theme_));
}

void DrawDetail(SubForm& form, Graphics& g) {
    const SetData& set = GetShownSet(form);
    const Window window = DrawSetPage(g, form, u"セットの詳細");
    DrawArtFigures(g, window.box, set);
    DrawPrice(g, window.box, window.box.bottom - 10, set, BLACK);
    // Passed as button 0 although its text is the second one: the page has a single button, which
    // is highlighted while select_ is 0, and UpdateDetail does not ask which button was pressed.
    DrawButton(g, form, OFFER_BUTTONS[BUTTON_ARRANGE], SCREEN_CENTER, window.footerY, 0);
}

}  // namespace

WindowType SetOfferWindow() {
    return {.type = SubForm::TYPE_SET_DETAIL,
            .update = UpdateOffer,
            .draw = DrawOffer,
            .softKeys = {SOFT_ARUBAITO, SOFT_MODORU},
            .touch = TouchOffer};
}

WindowType SetDetailWindow() {
    return {.type = SubForm::TYPE_SET_DETAIL2,
            .update = UpdateDetail,
            .draw = DrawDetail,
            .softKeys = {SOFT_NONE, SOFT_MODORU}};
}

}  // namespace quendrast::windows
