#include "playtest/player.h"

#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/shoot/price.h"
#include "game/screens/studio/support.h"
#include "game/screens/title/title_form.h"
#include "host/input.h"
#include "playtest/screens.h"

namespace quendrast::playtest {
namespace {

using namespace studio;
namespace key = host::key;

constexpr int LEFT_SOFT_KEY = key::LEFT_SHIFT;
constexpr int RIGHT_SOFT_KEY = key::RIGHT_SHIFT;
constexpr int MAX_ACTS = 30'000;

// Rows and buttons of the windows on the way.
constexpr int START_GAME = 1;
constexpr int YES = 0;
constexpr int DECIDE_ON_SET = 0;
constexpr int ADJUST_SET = 1;

bool IsAnythingOnAir() {
    return AnyOf(Game().bangumiList_, [](const auto& aired) { return aired->state_ != Bangumi::STATE_BACKNUMBER; });
}

bool IsWorthBuying(const Ref<SButton>& button) {
    const SCommandData& scmd = *button->scmd_;
    return !IsArtTool(scmd) && scmd.IsEnableExec() && Price::Of(scmd).IsAffordable() &&
           !ExceedsArtLimit(scmd.GetModel());
}

}  // namespace

void Player::Press(int key) {
    test_.PressKey(key);
    test_.RunFrames(1);
}

void Player::Choose(const int& cursor, int wanted, int key) { Press(cursor == wanted ? key::RETURN : key); }

void Player::OpenSaveBoxes() {
    test_.RunUntil("the title screen", [] { return IsSettledOn("title"); });
    const TitleForm& title = *Game().frmTitle_;
    PlayUntil("the saved games", [&] { return title.state_ == TitleForm::STATE_SAVESLOT; });
    if (title.selectSave_ != 0) Press(key::LEFT);
}

void Player::StartNewGame() {
    OpenSaveBoxes();
    if (Game().frmTitle_->GetSelectedBox().HasGame()) throw Failure("the first slot already holds a game");
    PlayUntil("a new game", IsGameRunning);
}

// Takes the later of the saved and the auto-saved game.
void Player::ContinueGame() {
    OpenSaveBoxes();
    const SaveBox saved{0, false};
    const SaveBox autoSaved{0, true};
    if (!saved.HasGame() && !autoSaved.HasGame()) throw Failure("the first slot holds no game");
    if (Game().frmTitle_->GetSelectedBox().autoSave != (autoSaved.GetDate() > saved.GetDate())) Press(key::UP);
    PlayUntil("the saved game", IsGameRunning);
}

void Player::PlayUntil(const std::string& goal, const std::function<bool()>& reached) {
    for (int acts = 0; !reached(); acts++) {
        if (acts == MAX_ACTS)
            throw Failure("never reached " + goal + "; on top is " + ToUtf8(GetTopForm()->ToString()));
        Act();
    }
}

void Player::PlayTo(int year, int month) {
    const auto today = [] { return SaveInt(SAVEI_YEAR) * 12 + SaveInt(SAVEI_MONTH); };
    for (const int last = (year - 1) * 12 + month - 1; today() < last;)
        PlayUntil("the next month", [&, start = today()] { return today() != start; });
}

void Player::Act() {
    if (const Ref<SubForm> window = GetTopWindow()) return ActInWindow(*window);
    const Ref<GameForm> screen = RefCast<GameForm>(GetTopForm());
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
    if (!window.IsAlive()) return test_.RunFrames(1);
    switch (window.type_) {
        case SubForm::TYPE_NEWGAME: return Choose(window.select_, START_GAME, key::DOWN);
        case SubForm::TYPE_DIALOG: return Choose(window.select_, YES, key::LEFT);
        case SubForm::TYPE_MAIN_MENU:
            // Producing is the first entry under the first entry.
            return Game().bangumi_ ? Press(RIGHT_SOFT_KEY) : Choose(window.select_, 0, key::UP);
        case SubForm::TYPE_BANGUMI_SEISAKU: return Choose(window.select_, Game().IsEnableVTR() ? 4 : 3, key::UP);
        case SubForm::TYPE_SET_DETAIL: {
            const bool adjusted = Game().CheckAlreadyEvent(EventData::ID_HAZIMETE_SET_TYOUSEI_GAMEN);
            return Choose(window.select_, adjusted ? DECIDE_ON_SET : ADJUST_SET, adjusted ? key::LEFT : key::RIGHT);
        }
        case SubForm::TYPE_FENRO_LIST:
            // The best programme comes after the entry for staying away.
            return Choose(window.select_, window.list1_.Size() > 1 ? 1 : 0, key::DOWN);
        case SubForm::TYPE_SHOP_LIST:
        case SubForm::TYPE_SHOP:
        case SubForm::TYPE_STAFF_KOYOU: return Press(key::ESCAPE);
        default: return Press(key::RETURN);
    }
}

void Player::ActInOffice(GameForm& screen) {
    const bool idle = !Game().bangumi_ && !IsAnythingOnAir() && Game().delayEvents_.IsEmpty();
    const bool menuOffered = screen.GetRightSoftLabel() == softLabels_[SOFT_MENU];
    idle&& menuOffered&& Game().CheckAlreadyEvent(EventData::ID_NEWGAME) ? Press(RIGHT_SOFT_KEY) : test_.RunFrames(1);
}

// Lets the crew play their skills for as long as the research points last.
void Player::ActInShoot(GameForm& screen) {
    const StudioButtons& buttons = *screen.buttons_;
    if (buttons.subBtnList_) {
        const Ref<SButton> selected = SelectedSubButton(screen);
        return Press(selected && IsWorthBuying(selected) ? key::RETURN : RIGHT_SOFT_KEY);
    }
    const bool ready = buttons.mainBtnList_ && !screen.IsSuspendMake() && Programme().CheckSkillExec();
    if (!ready || !HasRoomFor(GameForm::SBTN_MAIN_STAFF)) return test_.RunFrames(1);
    const SButtonList& skills = buttons.subBtnListAll_.value()[GameForm::SBTN_MAIN_STAFF];
    if (skills.IsEmpty() || !IsWorthBuying(skills[0])) return test_.RunFrames(1);
    Press(SelectedMainId(screen) == GameForm::SBTN_MAIN_STAFF ? key::RETURN : key::RIGHT);
}

// Puts down one piece of art, and is done.
void Player::ArrangeSet(GameForm& screen) {
    const bool furnished = !Programme().GetSetdata()->extendScmd_.IsEmpty();
    if (!screen.buttons_->subBtnList_) return Press(furnished ? LEFT_SOFT_KEY : key::RETURN);
    if (furnished) return Press(RIGHT_SOFT_KEY);
    const Ref<SButton> selected = SelectedSubButton(screen);
    Press(selected && IsWorthBuying(selected) ? key::RETURN : test_.Random(3) == 0 ? key::DOWN : key::RIGHT);
}

void Player::PlacePiece(GameForm& screen) {
    if (!Programme().GetSetdata()->extendScmd_.IsEmpty()) return Press(RIGHT_SOFT_KEY);
    const Location cursor = screen.GetCurCellLocation(Stage());
    if (FitsAt(screen, GetStageCell(cursor.Xi, cursor.Yi))) return Press(key::RETURN);
    Press(test_.Random(2) == 0 ? key::DOWN : key::RIGHT);
}

}  // namespace quendrast::playtest
