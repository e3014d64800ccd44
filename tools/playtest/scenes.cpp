#include "playtest/scenes.h"

#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/support.h"
#include "game/screens/subwindow/making/production.h"
#include "game/screens/title/title_form.h"
#include "game/ui/form_manager.h"
#include "host/host.h"
#include "playtest/player.h"
#include "playtest/screens.h"

namespace quendrast::playtest {
namespace {

using namespace studio;

constexpr int TOP_OFFICE = 2;
constexpr int PLENTY = 100'000;

GameForm& Screen() { return *Game().frmGame_; }

// The name that the game gives a programme whose planner leaves the title blank, in the player's language: of the
// titles that it makes of the programme's genre and theme, the first, so that a scene is the same each time.
String NameProgramme(const Bangumi& programme) {
    const Array<String> titles = windows::ListProgrammeTitles(*programme.GetGenru(), *programme.GetTheme());
    if (titles.IsEmpty()) throw Failure("the game makes no title of the programme's genre and theme");
    return titles[0];
}

// Finds a table's records without a word.
template <class Record>
void FindAll(const RecordTable<Record>& table, auto wanted) {
    for (Record& record : table) {
        if (record.state_ == Record::STATE_UNFINDED && wanted(record)) record.ChangeState(Record::STATE_FINDED);
    }
}

// A station that has everything: every feature is open and explained, and all content is found.
void Prosper() {
    AppData& game = Game();
    for (const EventData& event : game.eventData_) {
        if (event.id_ != EventData::ID_ED_FIN) game.EndEvent(event.id_);
    }
    const auto all = [](const BaseData&) { return true; };
    FindAll(game.genruData_, all);
    FindAll(game.themeData_, all);
    FindAll(game.setData_, all);
    FindAll(game.jobData_, all);
    FindAll(game.itemData_, all);
    FindAll(game.trainingData_, all);
    FindAll(game.recruitData_, all);
    FindAll(game.zimusyoData_, all);
    FindAll(game.characters_, all);
    FindAll(game.chipModels_, [](const ChipModel& model) { return model.category_ != -1; });
    FindAll(game.scommandData_, all);
    for (YuudouData& hint : game.yuudouData_) hint.state_ = YuudouData::STATE_FINISHED;
    game.history_.Clear();
    game.AddMoney(PLENTY, REPORT_NONE);
    game.AddPoint(PLENTY);
}

void MoveOffice(int level) {
    AppData& game = Game();
    game.ChangeOfficeLevel(level);
    for (Character& person : game.characters_) {
        if (person.type_ != Character::TYPE_STAFF || person.Check(Character::FLAG_GAITYUU)) continue;
        if (person.state_ != Character::STATE_EMPLOY && game.GetStaffNum() < game.GetStaffMax()) {
            person.ChangeState(Character::STATE_EMPLOY);
        }
    }
    SaveInt(SAVEI_FIRST_SIT) = 1;
}

void StartShoot() {
    const Bangumi& bangumi = Commission();
    Screen().ToStudio(bangumi.genru_, bangumi.theme_, bangumi.setId_, false);
}

// A programme of last year's, that has been on air.
Ref<Bangumi> MakeHit(Playtest& test, int shootFrames = 100) {
    StartShoot();
    test.RunFrames(shootFrames);
    const Ref<Bangumi> hit = Game().bangumi_;
    hit->params_[Bangumi::PARAM_TYPO] = 0;
    hit->RecordBuildInfo();
    hit->Publish();
    hit->chartSale_ = hit->chartSaleMax_;
    hit->chartIndex_ = hit->chartSale_.Size() - 1;
    hit->sales_ = hit->GetMaxSales();
    hit->profit_ = hit->GetSaleProfit(hit->sales_);
    hit->ChangeState(Bangumi::STATE_BACKNUMBER);
    Screen().DropStudioMap();
    SCommandData::ClearExecuted();
    Game().bangumi_ = nullptr;
    Screen().ChangeState(GameForm::STATE_MAIN);
    return hit;
}

void MediumOffice(Playtest&) { MoveOffice(1); }

void LargeOffice(Playtest&) { MoveOffice(TOP_OFFICE); }

void BusyShoot(Playtest&) {
    MoveOffice(TOP_OFFICE);
    StartShoot();
}

void SetEditor(Playtest&) { Screen().ToSetMode(Commission().setId_); }

// The first morning of the month, a few ticks before its appointment.
void JumpToMonth(int month) {
    SaveInt(SAVEI_YEAR)++;
    SaveInt(SAVEI_MONTH) = month;
    SaveInt(SAVEI_WEEK) = 1;
    SaveInt(SAVEI_TIME) = 110 * FRAME_TIME;
}

void Ceremony(Playtest& test) {
    MakeHit(test);
    JumpToMonth(3);
}

void Expo(Playtest& test) {
    MoveOffice(1);
    MakeHit(test);
    JumpToMonth(7);
}

// ---- Games kept for a later scene ----

// They are kept in the slot that the player's own games leave free: the office as a new game first reached it in
// the slot's auto-saved record, the scene "midgame" in its saved one.
constexpr int SPARE_SLOT = 1;
enum class Kept { FirstOffice, Midgame };

bool IsAutoSaved(Kept game) { return game == Kept::FirstOffice; }

// The host on whose data folder a scene has been set up, and so has changed the first office; the first office is kept
// in that folder. A run that starts another host, as each test does, begins a new game again.
int officeChangedOn = 0;

bool IsOfficeChanged() { return officeChangedOn == morvo::host::GetInstallCount(); }

void KeepGame(Kept game) {
    const ScopedValue spareSlot(AppData::currentSaveSlot_, SPARE_SLOT);
    Game().SaveGame(IsAutoSaved(game));
}

// Through the title, as a player would load a game.
void LoadKeptGame(Playtest& test, Kept game) {
    // A window that closes may resume a script, which opens the next one.
    test.RunUntil("the last window to close", [] {
        Game().RemoveAllSubForms();
        return !GetTopWindow() && !FormManager::GetInstance().CheckInitOrFinish();
    });
    FormManager::GetInstance().ChangeCurrentForm(Game().frmTitle_);
    test.RunUntil("the title screen", [] { return IsSettledOn("title"); });
    {
        const ScopedValue keepSlot(AppData::currentSaveSlot_, SPARE_SLOT);
        Game().LoadGame(SPARE_SLOT, IsAutoSaved(game));
    }
    Game().frmGame_ = MakeRef<GameForm>();
    FormManager::GetInstance().ChangeCurrentForm(Game().frmGame_);
    test.RunUntil("the game", IsGameRunning);
    test.RunFrames(2);
}

// Every scene begins in the office of a new game. One that follows another goes back there first, since the scenes
// do what the game never does: move into a smaller office, or drop a shoot half-way.
void ReachFirstOffice(Playtest& test) {
    if (IsOfficeChanged()) return LoadKeptGame(test, Kept::FirstOffice);
    Player player(test);
    if (!IsGameRunning()) player.StartNewGame();
    player.PlayUntil("the office", [] { return IsSettledOn("studio") && !Game().map_->allHumans_.IsEmpty(); });
    KeepGame(Kept::FirstOffice);
    officeChangedOn = morvo::host::GetInstallCount();
}

// ---- The middle of a game, with something in every list ----

void StockUp() {
    AppData& game = Game();
    const auto all = [](const BaseData&) { return true; };
    FindAll(game.awardData_, all);
    FindAll(game.publicityData_, all);
    FindAll(game.rokehanData_, all);
    FindAll(game.youbouData_, all);
    FindAll(game.zissekiData_, [](const ZissekiData& open) { return Game().CheckTermScript(open.findTermScript_); });
    for (ItemData& item : game.itemData_) item.AddStock(2);
    for (RokehanData& place : game.rokehanData_) place.value_ = place.id_ % 3 * RokehanData::GetMax() / 2;
    for (int group = 0; group < game.fan_.Size(); group++) game.fan_[group] = 90 + 47 * group;
    for (int category = 0; category < REPORT_END; category++) {
        if (REPORTFLAGS[category] & REPORTFLAG_IN) game.AddMoney(12'000 / (category + 1), category);
        if (REPORTFLAGS[category] & REPORTFLAG_OUT) game.SubMoney(700 * category, category);
    }
}

// Seven programmes have been on air, and the two oldest are regulars.
void MakeHistory(Playtest& test) {
    AppData& game = Game();
    constexpr int PROGRAMMES = 7;
    for (int i = 0; i < PROGRAMMES; i++) MakeHit(test, 5);
    for (const int slot : {0, 2}) {
        const Ref<Bangumi> regular = game.bangumiList_[game.bangumiList_.Size() - 1 - slot / 2];
        game.bangumiHyou_[slot] = regular;
        regular->regularPower_ = regular->GetRegularInitPower();
    }
}

void Midgame(Playtest& test) {
    SaveInt(SAVEI_YEAR) = 5;
    SaveInt(SAVEI_RANK) = GRADE_D;
    SaveInt(SAVEI_BEST_FENRO_NINNZUU) = SaveInt(SAVEI_LAST_FENRO_NINNZUU) = 12'400;
    MoveOffice(1);
    StockUp();
    MakeHistory(test);
    Game().RemoveAllSubForms();
    KeepGame(Kept::Midgame);
}

void OnAir(Playtest& test) {
    Midgame(test);
    PutOnAir(test);
}

// ---- The studio's moments on screen ----

// A shoot under way, with the curtain open.
Bangumi& Shooting(Playtest& test) {
    BusyShoot(test);
    test.RunUntil("the shoot",
                  [] { return Screen().state_ == GameForm::STATE_STUDIO && Screen().mode_ == GameForm::MODE_NONE; });
    return Programme();
}

// The skill is played by the first crew member whose job it is, or else by the first who is free.
void PlaySkill(Playtest& test, int skillId) {
    Shooting(test);
    const HumanList& crew = Stage().humans_[Human::TYPE_S_STAFF];
    for (SCommandData& scmd : Game().scommandData_) {
        const Ptr<SkillData> skill = scmd.type_ == SCommandData::TYPE_1 ? scmd.GetSkillData() : nullptr;
        if (!skill || skill->id_ != skillId) continue;
        auto player = FindFirst(crew, [&](const Human& human) { return CanPlay(human, *skill); });
        if (!player) player = FindFirst(crew, [](const Human& human) { return !human.skill_; });
        if (!player) throw Failure("nobody in the crew is free");
        return Screen().ExecSCMD(scmd, true, {crew.IndexOf(player)});
    }
    throw Failure("no command plays that skill");
}

void Caption(Playtest& test) { PlaySkill(test, SkillData::ID_TEROPPU); }

void Narration(Playtest& test) { PlaySkill(test, SkillData::ID_NARRATION); }

void Sponsor(Playtest& test) {
    Bangumi& bangumi = Shooting(test);
    const auto sponsors = SCommandData::GetSCommandList(SCommandData::TYPE_3, *bangumi.GetSetdata(), bangumi.GetGenru(),
                                                        bangumi.GetTheme());
    if (sponsors.IsEmpty()) throw Failure("the set has no sponsor");
    bangumi.StartEffSponsor(&*sponsors[0]);
}

// Planning on location, just before the audience gathers: hot talents and publicity bring more of them.
void Audience(Playtest&) {
    MoveOffice(1);
    Bangumi& bangumi = Commission();
    bangumi.rokehanId_ = Game().rokehanData_[0]->id_;
    bangumi.SetMakingProcess(Bangumi::FPROC_KIKAKU, Bangumi::MAKING_TIME_KIKAKU);
    bangumi.maikingTime_ = bangumi.makingTimeMax_ * 69 / 100;
    for (const int id : bangumi.chara_) Game().characters_[id]->tyuumoku_ = true;
    bangumi.publicityNum_ = 3;
    bangumi.DecideKankyakuNum();
    Screen().ChangeState(GameForm::STATE_MAIN);
}

const std::map<std::string, void (*)(Playtest&)> SCENES{
    {"midgame", Midgame},
    {"on-air", OnAir},
    {"medium-office", MediumOffice},
    {"large-office", LargeOffice},
    {"busy-shoot", BusyShoot},
    {"set-editor", SetEditor},
    {"ceremony", Ceremony},
    {"expo", Expo},
    {"caption", Caption},
    {"narration", Narration},
    {"sponsor", Sponsor},
    {"audience", Audience},
};

}  // namespace

Bangumi& Commission() {
    AppData& game = Game();
    const auto sets = SetData::GetSetDataList();
    const SetData& set = **std::ranges::max_element(
        sets, {}, [](Ptr<SetData> candidate) { return std::pair(candidate->costMax_, candidate->GetHumanNumMax()); });
    Array<int> cast;
    for (const Ptr<Character> talent : Character::GetTalentList(true)) {
        if (cast.Size() < set.GetHumanNumMax()) cast.Add(talent->id_);
    }
    Bangumi& bangumi = *(game.bangumi_ = MakeRef<Bangumi>()->Init());
    const int topic = game.bangumiList_.Size();  // a new genre and theme each time
    bangumi.StartDevelop(0, topic, topic, set.id_, -1, cast, -1);
    bangumi.number_ = ++SaveInt(SAVEI_BANGUMI_NUMBER);
    bangumi.name_ = NameProgramme(bangumi);
    bangumi.cost_ = 400 + 150 * topic;
    for (const int param : Bangumi::MAIN_PARAMS) bangumi.params_[param] = Bangumi::PARAM_MAX / 2;
    bangumi.params_[Bangumi::PARAM_WADAI] = Bangumi::PARAM_WADAI_MAX;
    bangumi.DecideKankyakuNum();
    return bangumi;
}

std::string ListScenes() {
    std::string names;
    for (const auto& scene : SCENES) names += (names.empty() ? "" : "|") + scene.first;
    return names;
}

void RewindScene(Playtest& test) { LoadKeptGame(test, Kept::Midgame); }

void PutOnAir(Playtest& test) {
    Bangumi& programme = *Game().bangumiList_[0];
    programme.ChangeState(Bangumi::STATE_SALE);
    programme.chartIndex_ = 1;
    programme.chartTime_ = programme.chartUpdate_ = 0;
    Screen().FocusInfo(GameForm::INFO_ON_AIR);
    test.RunFrames(2);
}

void SetUpScene(Playtest& test, const std::string& name) {
    if (!SCENES.contains(name)) throw Failure("the scenes are " + ListScenes());
    ReachFirstOffice(test);
    Prosper();
    SCENES.at(name)(test);
    test.RunFrames(2);
}

}  // namespace quendrast::playtest
