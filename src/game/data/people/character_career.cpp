/*
 * Works out what a person's jobs are worth: the effective statuses, the work speeds, and the costs
 * of hiring, ordering and levelling up. Nearly everything rests on jobLevels_, which is indexed by
 * job id, and on GetStatus, which joins the base value, the bonuses and the job's percentage. Most
 * methods only compute; UpdateFindJobs and AddEnergyDecimal change the person.
 */
#include "game/data/people/character.h"

#include "game/data/grades.h"
#include "game/data/people/job_data.h"
#include "game/data/util.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {

namespace {

// Six thresholds make seven grades: 29 is grade 1, 30 is grade 2, and 320 or more is grade 7.
constexpr FixedArray STATUS_GRADES{30, 55, 90, 140, 220, 320};

// Pay rises get smaller as a person collects level-ups.
constexpr FixedArray SALARY_BRACKETS{10, 15, 20};
// Needs one entry more than the brackets. Nine level-ups still give 120, the tenth gives 115, and
// from twenty on it is 105.
constexpr FixedArray SALARY_RISES{120, 115, 110, 105};

// Parameters from this number on draw on ideas and sense together.
constexpr int FIRST_BLENDED_PARAM = 100;

constexpr int ENERGY_DECIMALS = 100;
constexpr int MIN_ORDER_COST = 100;
constexpr int CHALLENGE_COST_KNEE = 2500;  // what lies above this counts half

bool MeetsPrerequisites(const Array<int>& jobLevels, const JobData& job) {
    for (int other = 0; other < job.termJob_.Size(); ++other) {
        if (jobLevels[other] < job.termJob_[other]) return false;
    }
    return true;
}

int GetEditingPercent(int job) {
    switch (job) {
        case JobData::ID_JOB2:
        case JobData::ID_JOB3: return 150;
        case JobData::ID_JOB5: return 180;
        default: return 100;
    }
}

}  // namespace

Ptr<JobData> Character::GetJob() const {
    const auto& jobs = AppData::GetInstance().jobData_;
    if (type_ == TYPE_STAFF) return jobs.OrNull(job_);
    if (type_ == TYPE_TALENT) return jobs.OrNull(talentJob_);
    return nullptr;
}

// Needs a current job, as a job_ of -1 is no index.
int Character::GetJobLevel() const { return jobLevels_[job_]; }

bool Character::CheckLevelMax() const { return CheckLevelMax(job_); }

bool Character::CheckLevelMax(int job) const { return jobLevels_[job] >= JobData::LEVEL_MAX; }

// Costs are stored by the level being left, so entry 0 pays for the step from level 1 to 2.
int Character::GetLevelUpCost() const { return CheckLevelMax() ? -1 : GetJob()->lvupCost_[GetJobLevel() - 1]; }

int Character::GetSalalyUpRatio() const {
    int levelUps = 0;
    // Level 1 is only the entry into a job, and 0 means never held, so neither counts: levels 3,
    // 1, 0 and 2 make 2 + 0 + 0 + 1 = 3 level-ups.
    for (const int level : jobLevels_) levelUps += std::max(level - 1, 0);
    return SALARY_RISES[GradeOf(levelUps, SALARY_BRACKETS) - 1];
}

Array<int> Character::UpdateFindJobs(bool newFlag) {
    Array<int> opened;
    for (const JobData& job : AppData::GetInstance().jobData_) {
        // An open job is never closed again here.
        if (jobFind_[job.id_]) continue;
        // A job already held opens even if its prerequisites are not met.
        if (jobLevels_[job.id_] < 1 && !MeetsPrerequisites(jobLevels_, job)) continue;

        jobFind_[job.id_] = true;
        if (newFlag) jobNew_[job.id_] = true;
        opened.Add(job.id_);
    }
    return opened;
}

int Character::GetStatus(int status) const {
    int value = status_[status] + jobBonus_[status] + statusBonus_[status];
    if (const Ptr<JobData> job = GetJob()) value = value * job->status_[status] / 100;
    // Added after the percentage, so the job does not scale it. A sum of 50 at 120 per cent gives
    // 60, and a regular bonus of 3 makes 63.
    return value + staffRegularBonus_[status];
}

int Character::GetBangumiParamPower(int param) const {
    // Parameters 0 to 3 stand for STATUS0 to STATUS3, which are one higher as indices because the
    // energy comes first.
    if (MAIN_STATUS.HasIndex(param)) return GetStatus(MAIN_STATUS[param]);
    if (param >= FIRST_BLENDED_PARAM) return (GetStatus(STATUS0) + GetStatus(STATUS1)) / 2;
    if (param != Bangumi::PARAM_POINT) return 0;

    int sum = 0;
    for (const int status : MAIN_STATUS) sum += GetStatus(status);
    return sum / MAIN_STATUS.Size();
}

int Character::GetStatusGrade(int status) { return GradeOf(status, STATUS_GRADES); }

int Character::AddEnergyDecimal(int add) {
    energyDecimal_ += add;
    // Both operations round towards zero, so the remainder keeps its sign. From -30, adding -250
    // gives -280: two whole points are lost and -80 stays for the next call.
    const int whole = energyDecimal_ / ENERGY_DECIMALS;
    energyDecimal_ %= ENERGY_DECIMALS;
    if (whole < 0) energy_ = std::max(energy_ + whole, 0);
    if (whole > 0) energy_ = std::min(energy_ + whole, GetStatus(STATUS_ENERGY));
    return energy_;
}

// Tests for a job first, since GetJobLevel indexes by it. Each level above the first adds 2: speed
// 10 at level 3 gives 14.
int Character::GetOfficeWowrkSpeed() const { return job_ == -1 ? speed_ : speed_ + 2 * (GetJobLevel() - 1); }

int Character::GetProofSpeed() const { return speed_ * GetEditingPercent(job_) * 2 / 100; }

int Character::GetOrderCost() const { return std::max(contract_ / 4, MIN_ORDER_COST); }

int Character::GetChallengeCost() const {
    int cost = (Util::Sum(jobLevels_) + 1) * 100;
    // Levels that add up to 30 give 3100, of which the 600 above the knee count as 300: the cost
    // is 2800.
    if (cost > CHALLENGE_COST_KNEE) cost = CHALLENGE_COST_KNEE + (cost - CHALLENGE_COST_KNEE) / 2;
    return cost / 50 * 50;
}

Vector<Ptr<Character>> Character::GetStaffList() {
    return AppData::GetInstance().characters_.Select(
        [](const Character& person) { return person.type_ == TYPE_STAFF && person.state_ == STATE_EMPLOY; });
}

int Character::GetStatffStatusMax(int status) {
    int best = 0;
    for (const Character& person : AppData::GetInstance().characters_) {
        if (person.state_ == STATE_EMPLOY) best = std::max(best, person.GetStatus(status));
    }
    return best;
}

// Employment is not asked for, so the gains of staff who have left still count.
int Character::GetLevelUpNum() {
    int levelUps = 0;
    for (const Character& person : AppData::GetInstance().characters_) {
        if (person.type_ != TYPE_STAFF) continue;
        for (int job = 0; job < person.firstJobLevels_.Size(); ++job) {
            levelUps += person.jobLevels_[job] - person.firstJobLevels_[job];
        }
    }
    return levelUps;
}

}  // namespace quendrast
