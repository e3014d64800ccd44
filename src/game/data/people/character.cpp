/*
 * Loads a person from a table line, resets them for a new game and carries out their changes of
 * state. Load fills the fixed columns, from which NewGame rebuilds the running values: the career
 * first, then the energy that is computed from it. ChangeState is where hiring, leaving and
 * discovery take effect, and Find adds the script and the windows. Discovering a person also
 * reaches into other tables through AppData, to open studio commands and agencies.
 */
#include "game/data/people/character.h"

#include "game/data/people/job_data.h"
#include "game/data/people/zimusyo_data.h"
#include "game/data/progress/item_data.h"
#include "game/data/record_line.h"
#include "game/data/studio/scommand_data.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/sim/maps/map.h"
#include "game/state/app_data.h"
#include "text/language.h"

namespace quendrast {

// Indexed by the STATUS_ constants, so the order has to follow them from STATUS_ENERGY to STATUS3.
const FixedArray<String, Character::STATUS_END> Character::STATUSNAME = {u"気力", u"ｱｲﾃﾞｱ", u"センス", u"編集",
                                                                         u"芸術"};
const FixedArray<String, Character::TALENT_STATUS_END> Character::TALENT_STATUS_NAME = {u"人気", u"出演料"};
const FixedArray<String, Character::GENDER_END> Character::GENDERNAMES = {u"男性", u"女性"};
const FixedArray<String, Character::GENDER_END> Character::GENDERNAMES_OMIT = {u"男", u"女"};
const FixedArray<String, Character::AGE_END> Character::AGENAMES = {u"子供", u"学生", u"若者", u"大人", u"年配"};

namespace {

void Announce(int windowType, Character& person) {
    const auto window = MakeRef<SubForm>(windowType);
    window->chara_ = &person;
    AppData::GetInstance().Push(window);
}

}  // namespace

Character::Character(int id) { id_ = id; }

// The id in the line's first column replaces `no`.
Character::Character(int no, const String& src) : Character(no) { Load(src); }

// Cells are taken by position, so a column inserted in the table shifts every number after it.
void Character::Load(const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    type_ = cells.Int(2);
    gender_ = cells.Int(3);
    head_ = cells.Int(4);
    body_ = cells.Int(5);
    talk_ = cells.Int(6);
    headHeight_ = cells.Int(7);
    firstCost_ = cells.Int(8);
    contract_ = cells.Int(9);
    recruitRank_ = cells.Int(10);
    firstPromising_ = cells.Int(11);
    speed_ = cells.Int(12);
    firstStatus_ = cells.Ints(13);
    firstJob_ = cells.Int(14);
    firstJobLevels_ = cells.Ints(15);
    talentJob_ = cells.Int(16);
    talentStatus_ = cells.Ints(17);
    sponsorName_ = cells.Text(18);
    sponsorMidashi_ = cells.Text(19);
    termsScript_ = cells.OneScript(20);
    execsScript_ = cells.OneScript(21);
    employComment_ = cells.Text(22);
    employScript_ = cells.OneScript(23);
    layoffComment_ = cells.Text(24);
    layoffScript_ = cells.OneScript(25);
    execTalkChara_ = cells.Int(26);
    execTalkText_ = cells.Texts(27, u"|");
    explain_ = cells.Text(28);
    talentFukidashi_ = cells.Ints(29);
    zimusyo_ = cells.Int(30);
    flag_ = cells.Int(31);

    execsScript_ = ItemData::CheckSpecialTalk(execsScript_, execTalkText_);
    status_ = firstStatus_;
    trainingStatus_ = jobBonus_ = Array<int>(status_.Size());
    jobLevels_ = Array<int>(firstJobLevels_.Size());
}

void Character::NewGame() {
    ResetOwnState();
    if (!IsFound()) return;

    OpenStudioCommands();
    if (type_ == TYPE_TALENT) {
        // Set by hand, as a starting talent's own mark is cleared. The table has to give such a
        // talent both a join command and an agency, since neither is tested for null here.
        GetJoinCommand()->new_ = true;
        GetZimusyo()->ChangeState(STATE_FINDED);
    }
}

// Leaves the other tables alone, which a load may have restored already.
void Character::ResetOwnState() {
    // A starting talent is no news; only the button that casts them is.
    DiscoverableData::NewGame();
    if (type_ == TYPE_TALENT) new_ = false;

    ResetCareer();
    // Has to follow ResetCareer, because the maximum energy is computed from the job, the statuses
    // and the bonuses that it resets.
    energy_ = GetStatus(STATUS_ENERGY);
    energyDecimal_ = 0;

    seatId_ = -1;
    greeting_ = false;
    pointBonusTime_ = 0;
    reserveFire_ = false;
    reserveParam_ = -1;
    reserveFireWait_ = 0;
    StopShinkirokuAura();

    syutuenCount_ = 0;
    lastSyutuenYear_ = lastSyutuenMonth_ = -1;
    talentStatusBonus_ = Array<int>(type_ == TYPE_TALENT ? TALENT_STATUS_END : 0);
    tyuumoku_ = tyuumokuTmp_ = false;
}

void Character::ResetCareer() {
    status_ = firstStatus_;
    trainingStatus_ = jobBonus_ = Array<int>(status_.Size());
    statusBonus_ = staffRegularBonus_ = Array<int>(STATUS_END);
    regularBonusName_.reset();
    cost_ = firstCost_;
    promising_ = firstPromising_;

    // The starting levels may cover fewer jobs than the job table has, but not more, as they index
    // arrays of this size.
    const int jobCount = AppData::GetInstance().jobData_.Size();
    job_ = firstJob_;
    jobLevels_ = Array<int>(jobCount);
    jobFind_ = jobNew_ = Array<bool>(jobCount);
    for (int job = 0; job < firstJobLevels_.Size(); ++job) RaiseToStartingLevel(job, firstJobLevels_[job]);
    // Comes after the levels, which decide what is open. With false, the jobs open from the start
    // are not marked as new.
    UpdateFindJobs(false);
}

// A starting level brings the same gains and pay rises as if the person had earned it here.
void Character::RaiseToStartingLevel(int job, int level) {
    // Level 1 is given without gains, and each step beyond it adds one row. For level 3 the body
    // runs at levels 1 and 2, adding rows 0 and 1; for level 0 it does not run at all.
    for (jobLevels_[job] = std::min(level, 1); jobLevels_[job] < level; ++jobLevels_[job]) {
        const Array<int>& gains = AppData::GetInstance().jobData_[job]->lvupStatus_[jobLevels_[job] - 1];
        for (int status = 0; status < jobBonus_.Size(); ++status) jobBonus_[status] += gains[status];
        // The ratio is read before the level goes up, and counts the jobs raised earlier too. The
        // division drops what is below ten: 255 at 120 per cent is 30600, / 1000 gives 30, * 10
        // gives 300.
        cost_ = cost_ * GetSalalyUpRatio() / 1000 * 10;  // salaries are multiples of ten
    }
}

// The tests below need the old state, so state_ is written last.
void Character::ChangeState(int state) {
    if (state_ == STATE_EMPLOY && state != STATE_EMPLOY) reserveFire_ = false;
    if (state_ != STATE_EMPLOY && state == STATE_EMPLOY) {
        // This person does not count as employed yet, so a seat number left from an earlier
        // employment does not block that seat.
        TakeFreeSeat();
        greeting_ = true;
    }
    // Unlike the base class, this sets the mark on every change to found, also when an employed
    // person returns to that state.
    if (state == STATE_FINDED) {
        OpenStudioCommands();
        new_ = true;
    }
    energy_ = GetStatus(STATUS_ENERGY);
    energyDecimal_ = 0;
    state_ = state;
}

// Picks the lowest-numbered seat that no employed person holds. When all are taken, seatId_ stays
// as it was.
void Character::TakeFreeSeat() {
    const AppData& game = AppData::GetInstance();
    for (int seat = 0; seat < game.map_->seats_.Size(); ++seat) {
        const auto sitsHere = [seat](const Character& other) {
            return other.state_ == STATE_EMPLOY && other.seatId_ == seat;
        };
        if (!game.characters_.First(sitsHere)) {
            seatId_ = seat;
            return;
        }
    }
}

// A talent opens one command, the first that brings them on stage; a sponsor opens every command
// that names them. Other types open none.
void Character::OpenStudioCommands() const {
    if (type_ == TYPE_TALENT) GetJoinCommand()->ChangeState(STATE_FINDED);
    if (type_ != TYPE_SPONSOR) return;

    for (SCommandData& command : AppData::GetInstance().scommandData_) {
        if (command.GetSponsorCharacter().get() == this) command.ChangeState(STATE_FINDED);
    }
}

void Character::Find(bool /*popup*/) {
    ChangeState(STATE_FINDED);
    AppData::GetInstance().ExecuteScript(execsScript_, true);
    if (type_ == TYPE_SPONSOR) Announce(SubForm::TYPE_NEW_SPONSOR, *this);
    if (type_ == TYPE_TALENT) AnnounceTalent();
}

// An agency is discovered together with the first of its talents.
void Character::AnnounceTalent() {
    Announce(SubForm::TYPE_NEW_TALENT, *this);

    const Ptr<ZimusyoData> agency = GetZimusyo();
    // Later talents of the same agency, or an agency already found through a starting talent,
    // bring no second window.
    if (agency->state_ != STATE_UNFINDED) return;
    agency->ChangeState(STATE_FINDED);
    const auto window = MakeRef<SubForm>(SubForm::TYPE_NEW_ZIMUSYO);
    window->zimusyo_ = agency;
    AppData::GetInstance().Push(window);
}

Ptr<ZimusyoData> Character::GetZimusyo() const { return AppData::GetInstance().zimusyoData_.OrNull(zimusyo_); }

Ptr<SCommandData> Character::GetJoinCommand() const {
    return AppData::GetInstance().scommandData_.First(
        [this](const SCommandData& command) { return command.GetJoinCharacter().get() == this; });
}

Ref<Building> Character::GetSeat() const {
    if (seatId_ == -1) return nullptr;
    return AppData::GetInstance().map_->seats_[seatId_];
}

// Only the stock sentence goes through Language::LT here; the person's own text is returned as it
// was loaded.
String Character::GetTerroppuText() const {
    return explain_.empty() ? Language::LT(u"チャンネルはそのまま！") : explain_;
}

}  // namespace quendrast
