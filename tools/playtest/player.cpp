/*
 * Plays the game through its keys, deciding each press from what the top window or screen shows at
 * that moment. PlayUntil repeats Act until a goal holds, and Act passes control to the handler of
 * the open window or, without one, of the game screen's state. PlanErrands queues a month's
 * errands, the office opens the main menu, FindInMenu moves the front errand into errand_, and the
 * windows that follow spend its decisions. Most handlers press one key and return, so a cursor
 * reaches its place over several acts. CheckAdvancing runs before each act and ends play that
 * stands still.
 */
#include "playtest/player.h"

#include <bit>

#include "core/text/string_util.h"
#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/shoot/price.h"
#include "game/screens/studio/support.h"
#include "game/screens/subwindow/generic/menu.h"
#include "game/screens/subwindow/kits/lists.h"
#include "game/screens/subwindow/staff/staff_page.h"
#include "game/screens/title/title_form.h"
#include "game/sim/toushi_ctrl.h"
#include "game/state/save/save_box.h"
#include "host/input.h"
#include "playtest/judgement.h"
#include "playtest/screens.h"

namespace quendrast::playtest {
namespace {

using namespace studio;
using enum windows::MenuId;
namespace key = host::key;

constexpr int LEFT_SOFT_KEY = key::LEFT_SHIFT;
constexpr int RIGHT_SOFT_KEY = key::RIGHT_SHIFT;
// A backstop for play that keeps changing without nearing its goal, which CheckAdvancing would
// take for progress.
constexpr int MAX_ACTS = 30'000;

// Rows and buttons of the windows on the way.
constexpr int START_GAME = 1;
constexpr int START_CARRIED_OVER = 1;
constexpr int YES = 0;
constexpr int NO = 1;
constexpr int DECIDE_ON_SET = 0;
constexpr int ADJUST_SET = 1;

// The list holds back numbers too, so its size would not tell; one programme in another state is
// enough.
bool IsAnythingOnAir() {
    return AnyOf(Game().bangumiList_, [](const auto& aired) { return aired->state_ != Bangumi::STATE_BACKNUMBER; });
}

// A challenge that costs 1000 asks for 2 * 1000 + 2000 = 4000, which leaves a reserve once it is
// paid.
bool CanAffordChallenge(const SubForm& offer) { return Game().CheckMoney(2 * offer.chara_->GetChallengeCost() + 2000); }

// A newcomer's salary is about the founders' average.
bool CanHire() {
    const int staff = Game().GetStaffNum();
    // With 4 people earning 3000 together the average is 750, so CanSpend is asked for 1500.
    return staff < Game().GetStaffMax() && CanSpend(2 * DivOrZero(GetSalaries(), staff));
}

// Nothing where any row will do.
std::optional<int> GetWantedRow(const SubForm& window) {
    constexpr int REPLACE_SHOW = 1;
    constexpr int END_SHOW = 2;
    switch (window.type_) {
        // When ChooseSlot finds no slot the result is empty, and RunErrand then wanders and takes
        // whatever row it ends on.
        case SubForm::TYPE_BANGUMI_HYOU: return ChooseSlot();
        case SubForm::TYPE_BANGUMI_SAIHEN_MENU: {
            // Without a better programme, a show that loses money comes off.
            const Bangumi& regular = *Game().bangumiList_[window.value1_];
            return ChooseCandidate(regular.GetRegularZikantai()) ? REPLACE_SHOW : END_SHOW;
        }
        case SubForm::TYPE_SETSUBI_TOUSHI: return ChooseExpansion();
        // These windows ask for no search: the row under the cursor counts as the wanted one, so
        // RunErrand confirms at once.
        case SubForm::TYPE_BANGUMI_HYOU_BANGUMI_INFO:
        case SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER_INFO:
        case SubForm::TYPE_SETSUBI_TOUSHI_CONFIRM: return window.select_;
        default: return std::nullopt;
    }
}

// What moves on while the game is played; the cursors do not count, as they can wander for ever.
std::vector<long long> DescribeProgress() {
    const AppData& game = AppData::GetInstance();
    // The address stands for the form's identity, so a new form on top counts as progress even if
    // it is of the same kind.
    const auto address = [](const auto& pointer) {
        return static_cast<long long>(std::bit_cast<std::uintptr_t>(pointer.get()));
    };
    std::vector<long long> state{address(GetTopForm())};
    if (const Ref<SubForm> window = GetTopWindow()) state.insert(state.end(), {window->type_, window->mode_});
    // Without a save there are no dates or money to read. The shorter list also differs from any
    // later one, so the start of a game counts as progress.
    if (!game.save_) return state;
    state.insert(state.end(), {SaveInt(SAVEI_YEAR), SaveInt(SAVEI_MONTH), SaveInt(SAVEI_WEEK), SaveInt(SAVEI_POINT),
                               game.GetMoney(), game.bangumiList_.Size(), address(game.bangumi_)});
    if (game.bangumi_) state.push_back(game.bangumi_->maikingProcess_);
    if (game.frmGame_) state.insert(state.end(), {game.frmGame_->state_, game.frmGame_->mode_});
    return state;
}

// Judged by the label on the right soft key, because in other windows that key means something
// else, such as the menu or stopping.
bool OffersWayBack(const SubForm& window) { return window.GetRightSoftLabel() == softLabels_[SOFT_MODORU]; }

// "the saved game of slot 1", as the title's two boxes of a slot are called.
std::string Describe(SaveBox box) {
    return std::string(box.autoSave ? "the suspended game" : "the saved game") + " of slot " +
           std::to_string(box.slot + 1);
}

// A break between two words becomes a space, and one between Japanese letters goes.
std::string OnOneLine(const String& shown) {
    String text = StringUtil::Replace(shown, u"<br>", u"\n");
    // The search resumes at the same index: a replaced break is no longer found, and an erased one
    // has pulled the next character into its place.
    for (std::size_t at = text.find(u'\n'); at != String::npos; at = text.find(u'\n', at)) {
        // Both neighbours must be ASCII for a space, so "a<br>b" becomes "a b" while "あ<br>い"
        // becomes "あい". A break at either end of the text is dropped.
        const bool betweenWords = at > 0 && text[at - 1] < 0x80 && at + 1 < text.size() && text[at + 1] < 0x80;
        betweenWords ? void(text[at] = u' ') : void(text.erase(at, 1));
    }
    return ToUtf8(text);
}

// What the game tells the player when a save by hand or an auto-save fails, up to the reason that it adds.
bool TellsOfAFailedSave(const String& text) {
    // A message added here needs some text before its <0>, as an empty beginning would match every
    // window.
    static constexpr std::u16string_view MESSAGES[] = {
        u"オートセーブできませんでした。<br><0>", u"オートセーブに失敗しました", u"セーブできませんでした。<br><0>",
        u"セーブに失敗しました【<0>】<1>"};
    return std::ranges::any_of(MESSAGES, [&](std::u16string_view message) {
        // The message goes through LT as the shown text does, and the comparison stops at <0>,
        // where the game fills in the reason. Without a <0>, find gives npos and substr keeps the
        // whole message.
        const String told = MyFormBase::LT(String(message));
        return text.starts_with(StringView(told).substr(0, told.find(u"<0>")));
    });
}

// The button must not be null, so callers test the selected one first. Art tools are turned down
// whatever they cost, and a piece must also stay within the art limit for its model.
bool IsWorthBuying(const Ref<SButton>& button) {
    const SCommandData& scmd = *button->scmd_;
    return !IsArtTool(scmd) && scmd.IsEnableExec() && Price::Of(scmd).IsAffordable() &&
           !ExceedsArtLimit(scmd.GetModel());
}

}  // namespace

// Looks at the top window alone and skips a dialog that is already closing, so a message just
// answered is not reported again.
std::optional<std::string> FindOpenMessage() {
    const Ref<SubForm> window = GetTopWindow();
    if (!window || window->type_ != SubForm::TYPE_DIALOG || !window->IsAlive()) return std::nullopt;
    return OnOneLine(window->text_);
}

// The extra frame gives the game time to respond before the next act reads its state.
void Player::Press(int key) {
    test_.PressKey(key);
    test_.RunFrames(1);
}

// The parameter does not hide the namespace here: before "::" the language looks up just
// namespaces and types, so key::RETURN still finds the host's key. With the cursor on 0 and 1
// wanted, one call moves and the next confirms.
void Player::Choose(const int& cursor, int wanted, int key) { Press(cursor == wanted ? key::RETURN : key); }

void Player::OpenSaveBoxes() {
    // A message that the start has left open waits for the player, and the title comes only after it.
    test_.RunUntil("the title screen", [] {
        if (const std::optional<std::string> message = FindOpenMessage()) {
            throw Failure("the message \"" + *message + "\" waits for an answer before the title");
        }
        return IsSettledOn("title");
    });
    const TitleForm& title = *Game().frmTitle_;
    PlayUntil("the saved games", [&] { return title.state_ == TitleForm::STATE_SAVESLOT; });
    // Leaves the cursor on the first slot, which StartNewGame and ContinueGame both count on.
    if (title.selectSave_ != 0) Press(key::LEFT);
}

void Player::StartNewGame() {
    OpenSaveBoxes();
    // Either box makes a slot taken, so a suspended game without a saved one is also kept from
    // being overwritten.
    const auto isTaken = [](int slot) { return SaveBox{slot, false}.HasGame() || SaveBox{slot, true}.HasGame(); };
    if (isTaken(0)) Press(key::RIGHT);
    // Reads the cursor again after the move: if the first slot was taken this tests the second,
    // otherwise it passes.
    if (isTaken(Game().frmTitle_->selectSave_)) throw Failure("both slots already hold a game");
    PlayUntil("a new game", IsGameRunning);
}

// Takes the later of the saved and the auto-saved game. A game that the title cannot load stays refused however
// often it is chosen, so the first refusal ends the try.
void Player::ContinueGame() {
    OpenSaveBoxes();
    const SaveBox saved{0, false};
    const SaveBox autoSaved{0, true};
    if (!saved.HasGame() && !autoSaved.HasGame()) throw Failure("the first slot holds no game");
    // On equal dates the saved game wins, as the auto-saved one has to be strictly later.
    const SaveBox latest = autoSaved.GetDate() > saved.GetDate() ? autoSaved : saved;
    const TitleForm& title = *Game().frmTitle_;
    // Damage that the title already knows of is reported before any key is pressed, with the
    // wording that matches its kind.
    if (title.IsDamaged(latest)) {
        const String shown =
            MyFormBase::LT(title.IsUnreadable(latest) ? u"データを読み込めません" : u"データが壊れています");
        throw Failure(Describe(latest) + " is damaged: the title shows \"" + ToUtf8(shown) + "\"");
    }
    // Both boxes belong to the slot that the cursor is on, so one step switches between them.
    if (title.GetSelectedBox().autoSave != latest.autoSave) Press(key::UP);
    PlayUntil("the saved game", [&] {
        if (IsGameRunning()) return true;
        // The title marks the game damaged as it refuses it, and then says so.
        const std::optional<std::string> refusal = title.IsDamaged(latest) ? FindOpenMessage() : std::nullopt;
        // Both signs are needed: a message without damage is left for Act to answer, and damage
        // without a message yet gets more acts until the title gives its reason.
        if (refusal) throw Failure(Describe(latest) + " could not be loaded: the title says \"" + *refusal + "\"");
        return false;
    });
}

void Player::PlayUntil(const std::string& goal, const std::function<bool()>& reached) {
    // The goal is tested before each act, so a goal that already holds presses nothing.
    for (int acts = 0; !reached(); acts++) {
        if (acts == MAX_ACTS)
            throw Failure("never reached " + goal + "; on top is " + ToUtf8(GetTopForm()->ToString()));
        CheckAdvancing();
        Act();
    }
}

void Player::CheckAdvancing() {
    const int frame = test_.GetHost().GetEngine().GetFrameCount();
    std::vector<long long> state = DescribeProgress();
    // Any difference, in values or in length, restarts the patience from the current frame.
    if (state != lastState_) {
        lastState_ = std::move(state);
        lastAdvance_ = frame;
        return;
    }
    // Patience is counted in frames rather than acts, since one act can run several frames.
    if (frame - lastAdvance_ < PATIENCE_FRAMES) return;

    const Ref<FormBase> top = GetTopForm();
    std::string reason = "nothing has moved on for " + std::to_string(PATIENCE_FRAMES) + " frames; on top is " +
                         (top ? ToUtf8(top->ToString()) : "nothing");
    if (const Ref<SubForm> window = GetTopWindow()) reason += " (window type " + std::to_string(window->type_) + ")";
    // A backend that makes no pixels has nothing to picture, so the failure then carries the text
    // alone.
    if (test_.GetHost().GetStage().GetDevice().GetBackend().MakesPixels()) {
        constexpr const char* PICTURE = "autoplay-stuck.png";
        test_.SaveScreenshot(PICTURE);
        reason += std::string(", pictured in ") + PICTURE;
    }
    throw Failure(reason);
}

void Player::PlayTo(int year, int month) {
    managing_ = true;
    // Counting in months makes dates comparable across a new year: year 1 month 12 is 24 and year
    // 2 month 1 is 25. A date already reached ends the loop before it starts.
    const auto today = [] { return SaveInt(SAVEI_YEAR) * 12 + SaveInt(SAVEI_MONTH); };
    for (const int last = year * 12 + month; today() < last;) {
        // Planned afresh each month, which also drops errands left over from the last one and
        // lifts the rest from producing.
        PlanErrands();
        // The capture start = today() is taken once, when the goal is made, so the goal holds as
        // soon as the month differs from it.
        PlayUntil("the next month", [&, start = today()] { return today() != start; });
    }
}

void Player::IdleTo(int year, int month) {
    // Makes Act leave or confirm windows and otherwise let time run, without opening the menu or
    // planning errands.
    idle_ = true;
    const auto today = [] { return SaveInt(SAVEI_YEAR) * 12 + SaveInt(SAVEI_MONTH); };
    for (const int last = year * 12 + month; today() < last;) {
        PlayUntil("the next month", [&, start = today()] { return today() != start; });
    }
}

// A save that fails keeps failing until the player mends what stands in its way, so the player stops at the first one
// rather than play on unsaved.
void Player::Act() {
    // Comes before every other choice, because any key pressed below could dismiss the message
    // unread.
    if (const Ref<SubForm> window = GetTopWindow(); window && window->IsAlive() && TellsOfAFailedSave(window->text_)) {
        throw Failure("a save failed: the game says \"" + OnOneLine(window->text_) + "\"");
    }
    if (idle_) {
        const Ref<SubForm> window = GetTopWindow();
        if (!window || !window->IsAlive()) return test_.RunFrames(1);
        // Going back avoids decisions; a window that offers no way back has to be confirmed or it
        // would stay open.
        return Press(OffersWayBack(*window) ? RIGHT_SOFT_KEY : key::RETURN);
    }
    if (const Ref<SubForm> window = GetTopWindow()) return ActInWindow(*window);
    const Ref<GameForm> screen = RefCast<GameForm>(GetTopForm());
    // Other forms, the title among them, are moved along by confirming.
    if (!screen) return Press(key::RETURN);
    switch (screen->state_) {
        case GameForm::STATE_MAIN: return ActInOffice(*screen);
        case GameForm::STATE_STUDIO: return ActInShoot(*screen);
        case GameForm::STATE_SET_MODE: return ArrangeSet(*screen);
        case GameForm::STATE_BUILD: return PlacePiece(*screen);
        case GameForm::STATE_DESTRUCT:
        case GameForm::STATE_REPLACE: return Press(RIGHT_SOFT_KEY);
        default: return Press(key::RETURN);
    }
}

void Player::ActInWindow(SubForm& window) {
    // A closing window can still be on top, so it gets a frame to go rather than a key.
    if (!window.IsAlive()) return test_.RunFrames(1);
    if (window.type_ == SubForm::TYPE_MAIN_MENU) {
        // Being back in the main menu ends the current errand, so its unspent decisions do not
        // leak into the windows opened next.
        errand_.reset();
        if (!errands_.empty()) return FindInMenu(window);
    }
    switch (window.type_) {
        case SubForm::TYPE_NEWGAME: return Choose(window.select_, START_GAME, key::DOWN);
        case SubForm::TYPE_HIKITSUGI: return Choose(window.select2_, START_CARRIED_OVER, key::UP);
        case SubForm::TYPE_DIALOG: return Choose(window.select_, YES, key::LEFT);
        case SubForm::TYPE_MAIN_MENU:
            // Producing is the first entry under the first entry, unless a letter asks for the next programme.
            if (Game().bangumi_ || resting_ || (!window.submenus_.IsEmpty() && window.select_ != 0))
                return Press(RIGHT_SOFT_KEY);
            if (managing_ && !answered_ && Game().IsEnableOtayoriMenu() && ChooseRequest()) {
                // The queue is empty here, as errands were dealt with above, so FindInMenu finds
                // this one at the front.
                errands_.push_back({MENU_BANGUMI, MENU_YOUBOU, 1});
                return FindInMenu(window);
            }
            // A new production starts choosing its topics from the first one, with no proposals
            // counted yet.
            topicsChosen_ = proposals_ = 0;
            return Choose(window.submenus_.IsEmpty() ? window.select_ : window.select2_, 0, key::UP);
        case SubForm::TYPE_BANGUMI_SEISAKU: return FillInPlan(window);
        case SubForm::TYPE_GENRU_SELECT: return Seek(window, ChooseTopics(request_).genre);
        case SubForm::TYPE_THEME_SELECT: return Seek(window, ChooseTopics(request_).theme);
        case SubForm::TYPE_TALENT_SELECT_LIST: return Seek(window, ChooseHost(window));
        case SubForm::TYPE_SET_SELECT: return managing_ ? PickSet(window) : Press(key::RETURN);
        case SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER: return PlaceInSlot(window);
        case SubForm::TYPE_KIKAKU_SELECT:
            return Press(!managing_ || window.list1_[window.page_] == ChooseWorker(window) ? key::RETURN : key::RIGHT);
        case SubForm::TYPE_TALENT_BOSYUU:
            // LookAround presses a key itself when it returns true, so confirming waits until its
            // moves are used up or savings are short.
            if (!HasSavings(2) || !LookAround(window)) Press(key::RETURN);
            return;
        case SubForm::TYPE_CHALLENGE2:
            // Until it has begun, the window asks whether to pay for it.
            if (window.mode_ != 0) return Press(key::RETURN);
            return Choose(window.select_, CanAffordChallenge(window) ? YES : NO, key::LEFT);
        case SubForm::TYPE_SET_DETAIL: {
            if (!Game().CheckMoney(Game().setData_[window.list1_[window.page_]]->cost_)) return Press(RIGHT_SOFT_KEY);
            // Adjusting is picked until this event has happened, and deciding from then on. The
            // key points towards the wanted button: left to 0, right to 1.
            const bool adjusted = Game().CheckAlreadyEvent(EventData::ID_HAZIMETE_SET_TYOUSEI_GAMEN);
            return Choose(window.select_, adjusted ? DECIDE_ON_SET : ADJUST_SET, adjusted ? key::LEFT : key::RIGHT);
        }
        case SubForm::TYPE_FENRO_LIST: {
            // The best programme comes after the entry for staying away; one that costs more than there is money
            // for would be refused again and again.
            const bool exhibits = window.list1_.Size() > 1 && HasSavings() &&
                                  Game().CheckMoney(Game().bangumiList_[window.list1_[1]]->cost_);
            return Choose(window.select_, exhibits ? 1 : 0, key::DOWN);
        }
        case SubForm::TYPE_SHOP_LIST: return Shop(window);
        case SubForm::TYPE_SHOP: return Press(RIGHT_SOFT_KEY);
        case SubForm::TYPE_LEVELUP_CHARA: return LevelUp(window);
        case SubForm::TYPE_USE_ITEM_SELECT: return UseItem(window);
        case SubForm::TYPE_ITEM_CHARA_SELECT: {
            const std::optional<ItemUse> use = ChooseItemUse();
            // The best use is worked out again here, and if it is now for another item the window
            // is left instead of spending this one.
            return use && use->item == window.item_->id_ ? TakePerson(window, use->person) : Press(RIGHT_SOFT_KEY);
        }
        case SubForm::TYPE_JOB_SELECT: return ChangeJob(window);
        case SubForm::TYPE_YOUBOU_LIST: return ReadLetters(window);
        case SubForm::TYPE_YOUBOU_INFO: return AnswerLetter(window);
        case SubForm::TYPE_STAFF_KOYOU: return Press(managing_ && CanHire() ? key::RETURN : RIGHT_SOFT_KEY);
        // Windows without a case of their own belong to the errand under way, if there is one.
        default: return errand_ ? RunErrand(window) : Press(key::RETURN);
    }
}

void Player::ActInOffice(GameForm& screen) {
    errand_.reset();
    // Without managing, a new programme waits until nothing is on air; when managing, it need only
    // wait for the current one to be finished.
    const bool canProduce = !Game().bangumi_ && (managing_ || !IsAnythingOnAir()) && !resting_;
    const bool idle = (canProduce || !errands_.empty()) && Game().delayEvents_.IsEmpty();
    // The right soft key opens the menu just while its label says so; at other times the office is
    // given a frame instead.
    const bool menuOffered = screen.GetRightSoftLabel() == softLabels_[SOFT_MENU];
    idle&& menuOffered&& Game().CheckAlreadyEvent(EventData::ID_NEWGAME) ? Press(RIGHT_SOFT_KEY) : test_.RunFrames(1);
}

void Player::PlanErrands() {
    errands_.clear();
    resting_ = answered_ = false;
    proposals_ = 0;
    if (SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU) == 0) return;
    // The last number is how many confirmations RunErrand and the errand's own windows may spend
    // before they turn back.
    const auto plan = [&](bool wanted, int category, int entry, int decisions) {
        if (wanted) errands_.push_back({category, entry, decisions});
    };
    const int month = SaveInt(SAVEI_MONTH);
    // Category and entry are the same because this one sits in the first column and opens no
    // second.
    plan(true, MENU_RANKUP, MENU_RANKUP, 2);
    // Falls in months 3, 6, 9 and 12, while hiring below falls in 1, 4, 7 and 10.
    plan(month % 3 == 0, MENU_ACTION, MENU_ZISSEKI, 1);
    plan(ChooseSlot().has_value(), MENU_BANGUMI, MENU_BANGUMI_HYOU, 5);
    plan(ChooseLevelUp().has_value(), MENU_STAFF, MENU_LEVELUP, 4);
    plan(ChooseItemUse().has_value(), MENU_ACTION, MENU_ITEM, 1);
    plan(CanHire() && month % 3 == 1, MENU_STAFF, MENU_RECRUIT, 2);
    if (const std::optional<int> expansion = ChooseExpansion()) {
        // While an expansion is wanted, the spending below is skipped even if the expansion is
        // still too dear, so the money gathers for it.
        return plan(CanInvest(ToushiCtrl::GetCost(*expansion)), MENU_ACTION, MENU_SETSUBI_TOUSHI, 2);
    }
    plan(HasSavings(), MENU_BANGUMI, MENU_ROKEHAN, 3);
    plan(HasSavings(2), MENU_STAFF, MENU_TRAINING, 4);
    plan(HasSavings(3), MENU_ACTION, MENU_PUBLICITY, 2);
    plan(HasSavings(4), MENU_ACTION, MENU_SETSUBI_TOUSHI, 2);
}

// An errand whose entry is not on offer is given up.
void Player::FindInMenu(SubForm& menu) {
    // A copy, because pop_front below would leave a reference dangling before errand_ takes the
    // value.
    const Errand errand = errands_.front();
    const bool inColumn = !menu.submenus_.IsEmpty();
    // The open column belongs to another category, so it is closed before the search goes on.
    if (inColumn && menu.menus_[menu.select_].id != errand.category) return Press(key::LEFT);

    const auto& entries = inColumn ? menu.submenus_ : menu.menus_;
    const auto found = std::ranges::find(entries, inColumn ? errand.entry : errand.category, &SubForm::MenuEntry::id);
    // No key is pressed here; the next act tries the errand that follows.
    if (found == entries.end() || !found->available) return errands_.pop_front();
    if ((inColumn ? menu.select2_ : menu.select_) != found - entries.begin()) return Press(key::DOWN);
    // In the first column this holds for an entry that is its own category, such as MENU_RANKUP.
    // For others the key below merely opens the second column, and the errand stays queued.
    if (found->id == errand.entry) {
        errands_.pop_front();
        errand_ = errand;
    }
    Press(key::RETURN);
    test_.RunFrames(1);
}

void Player::RunErrand(SubForm& window) {
    // A window that must be answered is confirmed without costing a decision.
    if (!OffersWayBack(window)) return Press(key::RETURN);
    if (errand_->decisions == 0) return Press(RIGHT_SOFT_KEY);
    const std::optional<int> row = GetWantedRow(window);
    // One draw in 200 accepts the row under the cursor anyway, so a row that the cursor cannot
    // reach does not hold the errand up for ever.
    if (row && window.select_ != *row && test_.Random(200) > 0)
        return Press(window.type_ == SubForm::TYPE_SETSUBI_TOUSHI && test_.Random(2) == 0 ? key::RIGHT : key::DOWN);
    if (!row && LookAround(window)) return;
    errand_->decisions--;
    Press(key::RETURN);
}

void Player::Seek(SubForm& list, int id) {
    // Mixing the two directions at random finds the entry without knowing how rows and pages are
    // laid out.
    Press(windows::GetPagedEntry(list) == id ? key::RETURN : test_.Random(3) == 0 ? key::RIGHT : key::DOWN);
}

// Without the money for any set, the production is given up.
void Player::PickSet(SubForm& grid) {
    const int set = ChooseSet(grid);
    if (Game().CheckMoney(Game().setData_[set]->cost_)) return Seek(grid, set);
    // Keeps the office and the menu from starting another production until PlanErrands clears it
    // for the next month.
    resting_ = true;
    Press(grid.GetRightSoftLabel() == softLabels_[SOFT_STOP] ? RIGHT_SOFT_KEY : LEFT_SOFT_KEY);
}

// The first three rows are the genre, the theme and the host. A remake keeps them all, and a letter may fix the first
// two, whose rows the cursor then skips.
void Player::FillInPlan(SubForm& plan) {
    constexpr int MOST_PROPOSALS = 5;
    constexpr int GENRE_ROW = 0;
    constexpr int THEME_ROW = 1;
    constexpr int HOST_ROW = 2;
    // The topic windows opened from this plan read request_, where -1 means that no letter is
    // behind it.
    request_ = plan.youbou_ ? plan.youbou_->id_ : -1;
    Array<int> choices;
    if (managing_ && !plan.bangumiBase_) {
        if (!plan.youbou_ || !plan.youbou_->GetTermGenru()) choices.Add(GENRE_ROW);
        if (!plan.youbou_ || !plan.youbou_->GetTermTheme()) choices.Add(THEME_ROW);
        choices.Add(HOST_ROW);
    }
    // A plain plan gives choices {0, 1, 2}, and a letter that fixes the genre gives {1, 2}. Once
    // topicsChosen_ has passed them all, or when none are to be chosen, the cursor goes to the row
    // that proposes the plan.
    const bool varies = topicsChosen_ < choices.Size();
    const int row = varies ? choices[topicsChosen_] : Game().IsEnableVTR() ? 4 : 3;
    // Counts just when Choose below will confirm, as both test the same row; moving the cursor
    // costs nothing.
    if (plan.select_ == row) (varies ? topicsChosen_ : proposals_)++;
    // The sixth arrival at the proposing row gives up, after five proposals have brought the
    // player back here.
    if (proposals_ > MOST_PROPOSALS) {
        resting_ = true;
        return Press(RIGHT_SOFT_KEY);
    }
    Choose(plan.select_, row, key::UP);
}

bool Player::LookAround(SubForm& window) {
    constexpr int MOST_MOVES = 12;
    // The weak pointer yields null once its window is gone, so a new window at the same address
    // still gets its own draw of moves.
    if (lookedAt_.lock().get() != &window) {
        lookedAt_ = window.Self<SubForm>();
        movesLeft_ = test_.Random(MOST_MOVES);
    }
    if (movesLeft_ == 0) return false;
    movesLeft_--;
    Press(test_.Random(2) == 0 ? key::RIGHT : key::DOWN);
    return true;
}

// Lets the crew play their skills for as long as the research points last.
void Player::ActInShoot(GameForm& screen) {
    const StudioButtons& buttons = *screen.buttons_;
    // With the list open, the selected skill is bought if it is worth it; otherwise the list is
    // closed.
    if (buttons.subBtnList_) {
        const Ref<SButton> selected = SelectedSubButton(screen);
        return Press(selected && IsWorthBuying(selected) ? key::RETURN : RIGHT_SOFT_KEY);
    }
    const bool ready = buttons.mainBtnList_ && !screen.IsSuspendMake() && Programme().CheckSkillExec();
    if (!ready || !HasRoomFor(GameForm::SBTN_MAIN_STAFF)) return test_.RunFrames(1);
    const SButtonList& skills = buttons.subBtnListAll_.value()[GameForm::SBTN_MAIN_STAFF];
    // Tests the first skill before opening the list, so that it is not opened merely to be closed
    // again.
    if (skills.IsEmpty() || !IsWorthBuying(skills[0])) return test_.RunFrames(1);
    Press(SelectedMainId(screen) == GameForm::SBTN_MAIN_STAFF ? key::RETURN : key::RIGHT);
}

// Puts down one piece of art, and is done.
void Player::ArrangeSet(GameForm& screen) {
    const bool furnished = !Programme().GetSetdata()->extendScmd_.IsEmpty();
    // With the list closed, the left soft key finishes a furnished set, and confirming opens the
    // list for a bare one.
    if (!screen.buttons_->subBtnList_) return Press(furnished ? LEFT_SOFT_KEY : key::RETURN);
    if (furnished) return Press(RIGHT_SOFT_KEY);
    const Ref<SButton> selected = SelectedSubButton(screen);
    Press(selected && IsWorthBuying(selected) ? key::RETURN : test_.Random(3) == 0 ? key::DOWN : key::RIGHT);
}

void Player::PlacePiece(GameForm& screen) {
    if (!Programme().GetSetdata()->extendScmd_.IsEmpty()) return Press(RIGHT_SOFT_KEY);
    const Location cursor = screen.GetCurCellLocation(Stage());
    // The cursor wanders at random until the piece fits under it. Once the set holds a piece, the
    // line above leaves this mode.
    if (FitsAt(screen, GetStageCell(cursor.Xi, cursor.Yi))) return Press(key::RETURN);
    Press(test_.Random(2) == 0 ? key::DOWN : key::RIGHT);
}

// ---- Careers, goods and letters ----

// The list is of the programmes that could take the slot value1_.
void Player::PlaceInSlot(SubForm& list) {
    const std::optional<int> candidate = errand_ ? ChooseCandidate(list.value1_) : std::nullopt;
    // A candidate exists just when errand_ does, so reading its decisions after the first test is
    // sound.
    if (!candidate || errand_->decisions == 0) return Press(RIGHT_SOFT_KEY);
    if (windows::GetPagedEntry(list) == *candidate) errand_->decisions--;
    Seek(list, *candidate);
}

void Player::LevelUp(SubForm& pages) {
    const std::optional<int> person = errand_ && errand_->decisions > 0 ? ChooseLevelUp() : std::nullopt;
    if (!person) return Press(RIGHT_SOFT_KEY);
    // Spends a decision on the very press with which TakePerson confirms: right person, main
    // sheet. Turning pages is free.
    if (pages.list1_[pages.page_] == *person && windows::GetShownSheet(pages) == windows::CHARAPAGE_MAIN) {
        errand_->decisions--;
    }
    TakePerson(pages, *person);
}

void Player::TakePerson(SubForm& pages, int person) {
    // The main sheet comes first, as confirming on another sheet would not be the choice of a
    // person.
    if (windows::GetShownSheet(pages) != windows::CHARAPAGE_MAIN) return Press(key::UP);
    Press(pages.list1_[pages.page_] == person ? key::RETURN : key::RIGHT);
}

// The grid wraps in both directions, so right and down reach every cell.
void Player::Shop(SubForm& grid) {
    constexpr int COLUMNS = 5;
    const std::optional<int> goods = ChooseGoods(grid);
    if (!goods) return Press(RIGHT_SOFT_KEY);
    const int cell = grid.list1_.IndexOf(*goods);
    // Column first, then row: from cell 0 to cell 7 the cursor goes right twice to column 7 % 5 =
    // 2, then down once.
    if (grid.select_ % COLUMNS != cell % COLUMNS) return Press(key::RIGHT);
    Press(grid.select_ == cell ? key::RETURN : key::DOWN);
}

void Player::UseItem(SubForm& pages) {
    const std::optional<ItemUse> use = ChooseItemUse();
    // An item that is not in this list is given up, or the pages would be turned without end.
    if (!use || !pages.list1_.Contains(use->item)) return Press(RIGHT_SOFT_KEY);
    Press(pages.list1_[pages.page_] == use->item ? key::RETURN : key::RIGHT);
}

void Player::ChangeJob(SubForm& list) {
    const std::optional<int> job = ChooseNextJob(*list.chara_);
    // No next job and a job that is not on offer both give a negative row, and the window is left.
    const int row = job ? list.list1_.IndexOf(*job) : -1;
    if (row < 0) return Press(RIGHT_SOFT_KEY);
    Press(list.select_ == row ? key::RETURN : key::DOWN);
}

namespace {

// The place of the letter in the letter corner, or -1.
int FindLetter(std::optional<int> letter) {
    const Vector<Ptr<YoubouData>> open = YoubouData::GetYoubouList();
    // The loop tests the letter itself, so an empty one is not dereferenced and falls through to
    // -1.
    for (int row = 0; letter && row < open.Size(); row++) {
        if (open[row]->id_ == *letter) return row;
    }
    return -1;
}

}  // namespace

// One letter a month at most, and none while another programme is being made.
void Player::ReadLetters(SubForm& list) {
    const int row = answered_ || Game().bangumi_ ? -1 : FindLetter(ChooseRequest());
    if (row < 0) return Press(YoubouData::GetYoubouList().IsEmpty() ? key::RETURN : RIGHT_SOFT_KEY);
    Press(list.select_ == row ? key::RETURN : key::DOWN);
}

void Player::AnswerLetter(SubForm& pages) {
    const int row = answered_ || Game().bangumi_ ? -1 : FindLetter(ChooseRequest());
    if (row < 0) return Press(RIGHT_SOFT_KEY);
    // Pages follow the order of the open letters, so the row found in that list is also the page
    // to turn to.
    if (pages.page_ != row) return Press(key::RIGHT);
    // Set before confirming, so that no second letter is taken this month. The counters start over
    // for the plan that follows, and without errand_ its windows are not handled as an errand's.
    answered_ = true;
    topicsChosen_ = proposals_ = 0;
    errand_.reset();
    Press(key::RETURN);
}

}  // namespace quendrast::playtest
