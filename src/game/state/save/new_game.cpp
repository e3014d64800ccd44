// The state that a game starts from.
#include "core/log.h"
#include "game/data/records.h"
#include "game/screens/studio/scene.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/state/save/game_sections.h"

namespace quendrast {
namespace {

constexpr std::int64_t STARTING_MONEY = 5'000;
// One o'clock in the afternoon.
constexpr int STARTING_WEEK = 2;
constexpr int STARTING_TIME = 14'400;
// Includes the lead, if there is one.
constexpr int STARTING_STAFF = 2;
constexpr int RECENT_CHOICES = 4;

// Every other slot starts at 0.
constexpr struct {
    // MakeDefaultSave copies these pairs into a fresh array, so their order does not matter.
    int slot;
    int value;
} DEFAULT_INTS[] = {
    {SAVEI_YEAR, 1},
    {SAVEI_MONTH, 4},
    {SAVEI_WEEK, 1},
    {SAVEI_TALK_CHARA, -1},
    {SAVEI_TALK_OPTION, -1},
    {SAVEI_QUALITY, QUALITY_HIGH},
    {SAVEI_SAVEDATA_VERSION, SAVEDATA_VERSION},
    {SAVEI_TIMEZONE_EFFECT, 1},
    {SAVEI_POINT, 10},
    {SAVEI_INIT, 1},
    {SAVEI_LAST_GENRU, -1},
    {SAVEI_LAST_THEME, -1},
    {SAVEI_RECRUIT_ID, -1},
    {SAVEI_LASTYEAR_STAFF_COST, -1},
    {SAVEI_FIRST_SIT, 1},
    {SAVEI_BANGUMI_BEST_NUMBER, -1},
    {SAVEI_GOODS_NUM, 4},
    {SAVEI_RANK, GRADE_F},
    {SAVEI_CM_NUM, 1},
    {SAVEI_LAST_STAFF_KIKAKU, -1},
    {SAVEI_LAST_STAFF_SET, -1},
    {SAVEI_LAST_STAFF_HENSYUU, -1},
    {SAVEI_LAST_LEVELUP_CHARAID, -1},
    {SAVEI_KYOUIKU_LEVEL, 1},
    {SAVEI_CHALLENGE_BANGUMI_NO, 3},
    {SAVEI_CHALLENGE_RESERVE, 2},
    {SAVEI_LAST_VTR, -1},
    {SAVEI_FAN_ZOUKA_BANGUMI_NO, 4},
    {SAVEI_ARUBAITO_NUM, 5},
    {SAVEI_OMAKASE_ON, 1},
    {SAVEI_SENDEN_LEVEL, 1},
    {SAVEI_TALENT_BOSYUU_KIRIKAE, 1},
    {SAVEI_CHANGE_WEEK_FRAME, 20},
    {SAVEI_BEST_TREND_RANK, 100},
    {SAVEI_LAST_FANLETTER_NUMBER, -1},
    {SAVEI_SHIBARAKU_BANGUMI_NASHI, 8},
};

void ForgetMapsAndProgrammes(AppData& game) {
    game.map_ = game.mapS_ = game.mapD_ = nullptr;
    game.bangumi_ = game.bangumiTmp_ = nullptr;
    game.bangumiList_.Clear();
    game.bangumiHyou_ = Array<Ref<Bangumi>>(ONE_DAY_WEEK);
    // Unlike the other rows here, this one starts from TENDINI instead of 0.
    game.bangumiTendency_ = Array<int>(Bangumi::TENDIDX_END, Bangumi::TENDINI);
    game.fan_ = Array<int>(Character::CUSTOMER_END);
    // Each log is reached through a pointer to member and starts as four entries of -1, which
    // stand for no choice yet.
    for (const auto log : CHOICE_LOGS) game.*log = Array<int>(RECENT_CHOICES, -1);
    game.lastTalent_.Clear();
    game.boomTheme_.Clear();
    game.recordReports_ = {};
}

void ForgetEventsAndEffects(AppData& game) {
    // One count per event, all back to 0. ApplyHikitsugi later sets some of them to 1, so this has
    // to happen before it.
    game.eventNum_ = Array<int>(game.eventData_.Size());
    game.delayEvents_.Clear();
    game.delayEventsStudio_.Clear();
    game.tmpSubForms_.reset();
    game.popupMessages_.Clear();
    game.popupScriptBuffer_.Clear();
    game.history_.Clear();
    game.effect_.Clear();
    game.effectOnScr_.Clear();
    game.objects_.Clear();
    game.fukidashiHideFrame_.Fill(0);
}

// They have been here all along, so they neither greet the office nor count as new.
void HireOneOf(Vector<Ptr<Character>>& candidates) {
    // The list must not be empty; HireStartingStaff checks that before each call.
    const int index = AppData::SRandom(candidates.Size());
    Character& person = *candidates[index];
    // Taking the candidate off the list keeps a later call from hiring the same person again. Only
    // the pointer is removed, so the reference to the record still holds.
    candidates.RemoveElementAt(index);
    person.ChangeState(Character::STATE_EMPLOY);
    person.greeting_ = false;
    person.new_ = false;
}

// One of the team has the first job, if any candidate does, and the others have not.
void HireStartingStaff(const RecordTable<Character>& people) {
    Vector<Ptr<Character>> leads;
    Vector<Ptr<Character>> others;
    for (Character& person : people) {
        // Only people flagged as initial members are sorted into the two lists; the rest are never
        // candidates.
        if (person.Check(Character::FLAG_INIT_MEMBER)) (person.job_ == JobData::ID_JOB0 ? leads : others).Add(&person);
    }
    int hired = 0;
    if (!leads.IsEmpty()) {
        HireOneOf(leads);
        hired++;
    }
    // With one lead and three others, the lead and one other are hired. Without a lead, both
    // places go to others. If the others run out, the team stays smaller, since a second lead is
    // never taken.
    for (; hired < STARTING_STAFF && !others.IsEmpty(); hired++) HireOneOf(others);
}

template <class Record>
void ClearNewMarks(const RecordTable<Record>& table) {
    for (Record& record : table) {
        if (record.IsFound()) record.new_ = false;
    }
}

// Calls the version for a single table once for each table. A call with one table prefers that
// version, so this does not call itself without end.
template <class... Records>
void ClearNewMarks(const RecordTable<Records>&... tables) {
    (ClearNewMarks(tables), ...);
}

// The talents, sponsors and art that the station starts with need their buttons in the studio.
void OpenStartingCommands(const AppData& game) {
    // Opens only the first command that matches, and does nothing if there is none.
    const auto openFirst = [&](auto matches) {
        if (const Ptr<SCommandData> command = game.scommandData_.First(matches)) {
            command->ChangeState(SCommandData::STATE_FINDED);
        }
    };
    for (Character& person : game.characters_) {
        if (!person.IsFound()) continue;
        if (person.type_ == Character::TYPE_TALENT) {
            openFirst([&](const SCommandData& command) { return command.GetJoinCharacter() == &person; });
        } else if (person.type_ == Character::TYPE_SPONSOR) {
            openFirst([&](const SCommandData& command) { return command.GetSponsorCharacter() == &person; });
        }
    }
    for (ChipModel& model : game.chipModels_) {
        if (!model.IsFound()) continue;
        openFirst([&](const SCommandData& command) {
            // The flag is tested first, so GetModel is only asked of commands that come from a
            // model.
            return command.Check(SCommandData::FLAG_FROM_CHIPMODEL) && command.GetModel() == &model;
        });
    }
}

}  // namespace

// Builds a save without touching the game, so the caller decides where it goes. Slots not listed
// in DEFAULT_INTS keep their initial value, and money is set apart because it lives among the
// 64-bit slots.
Ref<Property> AppData::MakeDefaultSave() {
    const auto save =
        MakeRef<Property>(Array<Property>(SAVEP_END), Array<int>(SAVEI_END), Array<std::int64_t>(SAVEL_SLOTS),
                          Array<String>(SAVES_SLOTS), Array<Bytes>(SAVEB_END));
    for (const auto& [slot, value] : DEFAULT_INTS) save->ints[slot] = value;
    save->lngs[SAVEL_MONEY] = STARTING_MONEY;
    return save;
}

// Resets what the game holds outside save_, which it leaves alone. Every record of every data
// table is told to start over, and empty table slots are skipped.
void AppData::NewData() {
    ForgetMapsAndProgrammes(*this);
    ForgetEventsAndEffects(*this);
    for (const DataSection& data : GetDataList()) {
        for (int id = 0; id < data.table->Size(); id++) {
            if (const Ptr<BaseData> record = (*data.table)[id]) record->NewGame();
        }
    }
    scene_ = MakeRef<Scene>();
}

// The order matters: the fresh save and NewData come first, because the later steps build on reset
// records. The office is loaded before the staff are hired and the new marks cleared, and what was
// inherited is laid on top at the end.
void AppData::NewGame(int slot, const String& name) {
    SelectSlot(slot);
    save_ = MakeDefaultSave();
    latestSaveRecord_.reset();
    save_->strs[SAVES_NAME] = name;
    // Replaces the week of 1 that the default save starts with.
    save_->ints[SAVEI_WEEK] = STARTING_WEEK;
    save_->ints[SAVEI_TIME] = STARTING_TIME;
    NewData();

    for (AreaData& area : areaData_) {
        if (area.Check(AreaData::FLAG_INIT_FIND)) area.ChangeState(AreaData::STATE_FINDED);
    }
    try {
        LoadOffice();
    } catch (const std::exception& e) {
        // The failure is logged and then passed on unchanged, so the caller still learns that no
        // game was started.
        Log::Info(e);
        throw;
    }
    // Runs before ApplyHikitsugi, so money bought with the high score is not yet part of the sum.
    RecordMoneyHighScore();
    HireStartingStaff(characters_);
    ClearNewMarks(itemData_, areaData_, awardData_, genruData_, themeData_, publicityData_, recruitData_,
                  trainingData_);
    OpenStartingCommands(*this);
    // Reads the flag and clears it in one step, so a request to inherit serves one new game and
    // does not carry over to the next.
    if (std::exchange(HIKITSUGI, false)) ApplyHikitsugi();
}

}  // namespace quendrast
