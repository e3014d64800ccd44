// What gathers around a shoot: the studio audience, the heat, the sponsors and the crew's skills.

#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int AUDIENCE_EXTRA_MAX = 30;      // of the publicity part, and of the talent part
constexpr int AUDIENCE_ARRIVAL = 70;        // per cent of the planning
constexpr int AUDIENCE_ARRIVAL_TIME = 120;  // ticks until the last spectator is in
constexpr int GRAND_PRIX_HEAT = 250;        // while that trophy stands in the office

// Per cent of the seats that topicality fills.
constexpr CurvePoint TURNOUT[] = {{0, 2}, {250, 33}, {650, 66}, {1300, 100}};

constexpr int CREW_ROLES = Human::FLAG_S_CAMERA0 | Human::FLAG_S_KANPE0 | Human::FLAG_S_ROKUON0 |
                           Human::FLAG_S_SYOUMEI0 | Human::FLAG_S_CAMERA1 | Human::FLAG_S_PC0 | Human::FLAG_S_MEIKU0 |
                           Human::FLAG_S_MEGAHON1;

// Needs a studio map, as mapS_ is used without a test here.
const HumanList& GetCrew() { return Game().mapS_->humans_[Human::TYPE_S_STAFF]; }

bool HasNoRole(const Human& crew) { return !crew.Check(CREW_ROLES); }

// Even a bonus of 0 brings one spectator, so callers first make sure that there has been any
// publicity.
int GetPublicityAudience(const Bangumi& bangumi) { return std::clamp(bangumi.publicityBonus_, 1, AUDIENCE_EXTRA_MAX); }

// Up to `count` talents on the set, going round from a random one. Those who are on fire come last.
HumanList PickTalents(const HumanList& talents, int count) {
    const int start = Random(talents.Size());
    HumanList picked;
    // The first pass takes those who are not burning, the second fills the remaining places with
    // those who are. A talent matches just one of the passes, so nobody is picked twice.
    for (const bool evenOnFire : {false, true}) {
        for (int i = 0; i < talents.Size() && picked.Size() < count; i++) {
            // Wraps round the list: with five talents and a start of 3, the order is 3, 4, 0, 1,
            // 2. An empty list never gets here, which keeps the modulo from dividing by zero.
            const Ref<Human>& talent = talents[(start + i) % talents.Size()];
            // A talent without a home, or whose home is of the waiting type, does not count, so
            // fewer than `count` may be returned.
            const bool onSet = talent->home_ && talent->home_->GetModelType() != ChipModel::TYPE_S_TALENT_TAIKI;
            if (onSet && talent->CheckFire() == evenOnFire) picked.Add(talent);
        }
    }
    return picked;
}

}  // namespace

// ---- The audience ----

void Bangumi::DecideKankyakuNum() {
    // The publicity and talent shares must be settled first, because the topicality share at the
    // end only gets the seats they leave.
    if (publicityNum_ >= 1) kanranKyakuNumSendenKoukoku_ = GetPublicityAudience(*this);

    const CharacterList stars = GetSankaTyuumokuTalentList();
    if (!stars.IsEmpty()) {
        int fame = 0;
        for (const Ptr<Character> star : stars) fame += star->GetNinki(false);
        // One star without any fame brings 2 + 1 = 3 spectators; the cap is applied again because
        // the number of stars is added after the easing.
        kanranKyakuNumTalent_ = std::min(Ease(2, AUDIENCE_EXTRA_MAX, 750, fame, 20) + stars.Size(), AUDIENCE_EXTRA_MAX);
    }

    // The extra one keeps a programme without topicality from drawing nobody. At full turnout it
    // goes one past the house, which the next line cuts back.
    const int drawnByTopic = ReadCurve(TURNOUT, params_[PARAM_WADAI]) * KANKYAKU_MAX / 100 + 1;
    // Despite its name this is the topicality share alone; GetKankyakuNum adds the other two.
    kanranKyakuNumMax_ = std::min(drawnByTopic, KANKYAKU_MAX - kanranKyakuNumSendenKoukoku_ - kanranKyakuNumTalent_);
}

// Lets publicity gained later bring more people. The share only grows, and only into the seats
// that the topicality and talent shares leave free.
void Bangumi::UpdateSendenKoukokuKankyakuNum() {
    if (kanranKyakuNumMax_ >= KANKYAKU_MAX || publicityNum_ < 1) return;
    const int wanted = GetPublicityAudience(*this);
    if (wanted <= kanranKyakuNumSendenKoukoku_) return;
    kanranKyakuNumSendenKoukoku_ = std::min(wanted, KANKYAKU_MAX - GetKankyakuNum(false, true));
}

void Bangumi::UpdateKankyakuNum() {
    if (maikingProcess_ != FPROC_KIKAKU || GetMakingProgress() < AUDIENCE_ARRIVAL) return;
    // Each call advances the arrival by one tick. The target is worked out anew every time, so an
    // audience that grows meanwhile is still let in.
    kanranKyakuNum_ = Ease(0, GetKankyakuNumHuman(), AUDIENCE_ARRIVAL_TIME, ++kanranKyakuFrame_);
}

int Bangumi::GetKankyakuNum(bool enableKoukoku, bool enableTalent) const {
    return kanranKyakuNumMax_ + (enableKoukoku ? kanranKyakuNumSendenKoukoku_ : 0) +
           (enableTalent ? kanranKyakuNumTalent_ : 0);
}

int Bangumi::GetKankyakuNumHuman() const {
    // Scales the audience down to the figures that are shown; even an empty house has 5.
    return Ease(5, KANKYAKU_HUMAN_NUM, KANKYAKU_MAX, GetKankyakuNum(true, true));
}

int Bangumi::GetStudioNetsu() const {
    // Per mille of a full house, so a half-filled one gives 500. It stands in for the temporary
    // heat during the planning phase.
    const int expected = GetKankyakuNum(true, true) * 1000 / KANKYAKU_MAX;
    const int heat =
        params_[PARAM_STUDIO_NETSU] + (phase_ == PHASE_KIKAKU ? expected : params_[PARAM_STUDIO_NETSU_TMP]);
    // The bonus is added once, however many of these trophies there are.
    if (Game().map_->CountBuildings(ChipModel::ID_TROPY_GP) == 0) return heat;
    return std::min(heat + GRAND_PRIX_HEAT, PARAM_STUDIO_NETSU_MAX);
}

// ---- Sponsors ----

void Bangumi::StartEffSponsor(Ptr<SCommandData> scmd) {
    effSponsorCmd_ = scmd;
    effSponsorFrame_ = 0;
}

bool Bangumi::IsRunEffSponsor() const { return effSponsorCmd_ && effSponsorFrame_ < EFF_SPONSOR_FRAME; }

int Bangumi::GetSponsorNum() const {
    // Counts commands, not sponsors: one sponsor who appears in two commands counts twice.
    return Filter(scmdHistory_, [](const SCommandData& command) { return !!command.GetSponsorCharacter(); }).Size();
}

// ---- The crew and its skills ----

void Bangumi::StartEffStaff(Ptr<SCommandData> scmd, const Ref<Human>& staff) {
    const Ptr<SkillData> skill = scmd->GetSkillData();
    if (!skill) return;
    const HumanList& talents = Game().mapS_->humans_[Human::TYPE_S_TALENT];
    // Without talents on the map no skill takes effect, not even one aimed at the crew member.
    if (talents.IsEmpty()) return;

    // Unless the skill is one of the two below, the bonus goes to the crew member who uses it.
    HumanList targets{staff};
    if (skill->id_ == SkillData::ID_TEROPPU) {
        targets = PickTalents(talents, 1);
        effStaffCmd_ = scmd;
        effStaffFrame_ = 0;
        effStaff_ = staff;
    } else if (skill->id_ == SkillData::ID_MEIKU && staff) {
        // A job level of 2 reaches up to three talents.
        targets = PickTalents(talents, 1 + staff->GetCharacter()->GetJobLevel());
    }
    // Comes after the effect has been set up, so a caption effect runs even without a crew member,
    // but then gives no bonus.
    if (!staff) return;
    for (const Ref<Human>& target : targets) skill->ExecuteBonus(staff, target);
}

bool Bangumi::IsRunEffStaff() const { return effStaffCmd_ && effStaffFrame_ < EFF_STAFF_FRAME; }

// True when no skill is running, or only the two named here; these do not hold up another. Reading
// skill_ relies on it being set while skillFrame_ is 1 or more.
bool Bangumi::CheckSkillExec() const {
    return !FindFirst(GetSkillHumanList(), [](const Human& crew) {
        return crew.skill_->id_ != SkillData::ID_MEIKU && crew.skill_->id_ != SkillData::ID_NARRATION;
    });
}

Ref<Human> Bangumi::GetEffStaffHuman() const { return FindFirst(GetCrew(), HasNoRole); }

HumanList Bangumi::GetEffStaffHumanList() const { return Filter(GetCrew(), HasNoRole); }

int Bangumi::GetEffStaffHumanCount() const {
    return Filter(GetCrew(), [](const Human& crew) { return !crew.skill_; }).Size();
}

HumanList Bangumi::GetSkillHumanList(Ptr<const SkillData> skill) const {
    if (!Game().mapS_) return {};
    return Filter(GetCrew(), [&](const Human& crew) {
        // A null `skill` accepts any running skill.
        return crew.skillFrame_ >= 1 && (!skill || crew.skill_.get() == skill.get());
    });
}

// ---- Talents ----

Bangumi::CharacterList Bangumi::GetSankaTyuumokuTalentList() const {
    CharacterList stars;
    for (const int id : chara_) {
        const Ptr<Character> talent = Game().characters_[id];
        if (talent->tyuumoku_) stars.Add(talent);
    }
    return stars;
}

Bangumi::CharacterList Bangumi::GetNarrationOKTalentList() const {
    CharacterList narrators;
    for (const Ptr<Character> talent : Character::GetTalentList(true)) {
        if (chara_.Contains(talent->id_)) continue;
        // The first entry goes in without a random draw; testing for the empty list saves the draw
        // that Random(0) would still take.
        narrators.InsertElementAt(talent, narrators.IsEmpty() ? 0 : Random(narrators.Size()));
    }
    return narrators;
}

}  // namespace quendrast
