// A programme's record and its production.

#include "game/sim/programmes/bangumi.h"

#include "game/screens/studio/game_form.h"
#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int PARAM_CAP = 9999;
constexpr int FIRST_PSEUDO_PARAM = 100;  // from here on, a parameter number names no stored value

// The themes that turn the concert hall's show into music, whatever the genre.
constexpr FixedArray CONCERT_THEMES{2, 20, 35};

// The people in the office who stand for the employed staff.
HumanList GetOfficeStaff() {
    HumanList staff;
    for (const Ptr<Character> character : Character::GetStaffList()) {
        // Staff with no person on the map are left out, so the list can be shorter than the staff
        // list.
        if (const Ref<Human> human = Game().map_->SearchHuman(*character)) staff.Add(human);
    }
    return staff;
}

// Has everybody drop what they are doing, each starting anew after a moment of their own.
void InterruptOffice() {
    for (const Character& character : Game().characters_) {
        if (character.state_ != Character::STATE_EMPLOY) continue;
        const Ref<Human> human = Game().map_->SearchHuman(character);
        if (!human) continue;
        // Hidden people keep their script, but their communication count is reset like everyone's.
        if (human->state_ != Human::STATE_HIDE) {
            human->ClearScript();
            human->AddCommandWait(Random(5));
        }
        human->communicationFrame_ = 0;
    }
}

// One character for each line of the shoot's commands that passes a test, the newest command first.
template <class Test>
Bangumi::CharacterList CollectFromShoot(const Bangumi& bangumi, Ptr<Character> (SCommandData::*whom)() const,
                                        Test matches) {
    Bangumi::CharacterList characters;
    for (int i = bangumi.scmdHistory_.Size() - 1; i >= 0; i--) {
        const SCommandData& command = *bangumi.scmdHistory_[i];
        for (const ScriptRef& script : command.execScript_) {
            for (const ScriptLine& line : *script) {
                // Empty lines are skipped first because the tests read element 0 at once. The
                // character comes from the command rather than the line, so a command with two
                // matching lines is asked twice and the list can hold duplicates.
                if (!line.IsEmpty() && matches(line)) characters.Add((command.*whom)());
            }
        }
    }
    return characters;
}

// Gender and age share these bands; a tendency of 3, for example, falls in band 1.
int GetTendencyBand(int tendency) { return ReadBands({{2, 0}, {5, 1}}, 2, tendency); }

}  // namespace

Ref<Bangumi> Bangumi::Init() {
    // Requires an object already owned by a shared reference. The assignment below resets the
    // members but leaves that ownership untouched.
    const Ref<Bangumi> self = shared_from_this();
    *this = Bangumi();
    area_ = genru_ = -1;
    tendency_ = Array<int>(TENDIDX_END, TENDINI);
    bonusRank_ = BONUSRANK_NORMAL;
    params_ = paramsKikaku_ = paramsStudio_ = paramsTalent_ = Array<int>(PARAM_END);
    paramEff_ = JTool::MakeArray<int>(2, PARAM_END);
    phaseResearve_ = -1;
    // Both histories are sized from the game's tables, which must be loaded before this runs.
    useItemNum_ = Array<int>(Game().itemData_.Size());
    modelHistory_ = Array<int>(Game().chipModels_.Size());
    // Not a number stands for a scale not yet known. It compares unequal even to itself, so it has
    // to be tested with isnan.
    chartScale_ = std::numeric_limits<float>::quiet_NaN();
    chartRanking_ = bestChartRanking_ = -1;
    regularPower_ = REGULAR_POWER_NONE;
    regularSales_ = MakeRef<Array<std::int64_t>>(REGULAR_SALES_NUM);
    return self;
}

// This lookup and those after it can give null, for instance while an id is still -1. Code that
// dereferences the result relies on the id having been set.
Ptr<AreaData> Bangumi::GetArea() const { return Game().areaData_.OrNull(area_); }

Ptr<GenruData> Bangumi::GetGenru() const { return Game().genruData_.OrNull(genru_); }

Ptr<ThemeData> Bangumi::GetTheme() const { return Game().themeData_.OrNull(theme_); }

Ptr<SetData> Bangumi::GetSetdata() const { return Game().setData_.OrNull(setId_); }

Ptr<YoubouData> Bangumi::GetYoubou() const { return Game().youbouData_.OrNull(youbouId_); }

Ptr<RokehanData> Bangumi::GetRokehan() const { return Game().rokehanData_.OrNull(rokehanId_); }

// ---- Production ----

bool Bangumi::CheclBacknumber() const {
    return state_ == STATE_BACKNUMBER || state_ == STATE_PRE_SALE || state_ == STATE_SALE || state_ == STATE_ENDSALE;
}

void Bangumi::StartDevelop(int area, int genru, int theme, int setId, int rokehanId, Array<int> charaId, int youbouId) {
    state_ = STATE_DEVELOP;
    // Takes the game's present tendency as the programme's own.
    tendency_ = Game().bangumiTendency_.Slice(0, TENDIDX_END);
    area_ = area;
    genru_ = genru;
    theme_ = theme;
    setId_ = setId;
    rokehanId_ = rokehanId;
    chara_ = std::move(charaId);
    youbouId_ = youbouId;
    makingWait_ = 0;
    maikingProcess_ = FPROC_NONE;
    SetMakingTime(0);
    params_.Fill(0);

    // Drops scripts left from before, so that employed people on the map turn to the new
    // programme.
    InterruptOffice();
    if (youbouId != -1) SaveInt(SAVEI_LAST_YOUBOU_DATE) = DateCode();
}

void Bangumi::UpdateKeikenTask() { experienceTask_ = {{45, EXPTASK_GENRU}, {85, EXPTASK_THEME}}; }

// Starts a stage with its clock at zero. RunWork and RunProofreading gather work in the same
// counter, so it is cleared for the office staff; otherwise half a turn from one stage would count
// towards the next. Entering planning also stops any proofreading still going on.
void Bangumi::SetMakingProcess(int process, int time) {
    makingWait_ = 0;
    maikingProcess_ = process;
    SetMakingTime(time);
    for (const Ref<Human>& staff : GetOfficeStaff()) {
        if (process == FPROC_KIKAKU && staff->GetFirstScriptId() == Human::SCR_BANGUMI_PROOF) staff->ClearScript();
        staff->prgWorks_ = 0;
    }
}

void Bangumi::SetMakingTime(int time) {
    maikingTime_ = 0;
    makingTimeMax_ = time;
}

// In whole per cent: 30 of 120 gives 25. A stage with no length gives 0 instead of a division by
// zero.
int Bangumi::GetMakingProgress() const { return DivOrZero(maikingTime_ * 100, makingTimeMax_); }

void Bangumi::ParamUp(int type, int value, bool talent) {
    // Points belong to the game and not to the programme, so they leave before params_ is indexed.
    if (type == PARAM_POINT) {
        Game().AddPoint(value);
        Game().frmGame_->StartPointEffect();
        return;
    }
    const int before = params_[type];
    const int after = std::clamp(before + value, 0, type == PARAM_STUDIO_NETSU ? PARAM_STUDIO_NETSU_MAX : PARAM_CAP);
    params_[type] = after;
    // Talents are credited with the real change: 9998 plus 5 stops at 9999 and counts as 1.
    if (talent) paramsTalent_[type] += after - before;
    // Only a rise updates the total, so it keeps its value while proofreading brings the NG count
    // down.
    if (type == PARAM_TYPO && value > 0) params_[PARAM_TYPO_TOTAL] = after;
    if (after > before) paramEff_[0][type] = 1;
}

// Gives the part of a change that fits: at 9990 a rise of 20 becomes 9, and at 3 a fall of 5
// becomes -3. Pseudo parameters count as 0, since they have no entry to read.
int Bangumi::GetClampParam(int param, int add) const {
    const int current = param < FIRST_PSEUDO_PARAM ? params_[param] : 0;
    return std::clamp(add, -current, PARAM_CAP - current);
}

// Planning has to be recorded first, because the studio's share is what remains after planning and
// the set are taken away: 50 now, less 20 from planning and 5 from the set, leaves 25. The
// programme must have a set by the studio phase.
void Bangumi::UpdateParamShares() {
    if (phase_ == PHASE_KIKAKU) {
        paramsKikaku_ = params_;
    } else if (phase_ == PHASE_STUDIO || phase_ == PHASE_PROOF) {
        const SetData& set = *GetSetdata();
        for (int i = 0; i < PARAM_END; i++) paramsStudio_[i] = params_[i] - paramsKikaku_[i] - set.GetParam(i);
    }
}

void Bangumi::UpdateBest() const {
    for (int param = 0; param <= PARAM_STUDIO_NETSU; param++) {
        // The save slots must follow one another in the order of the parameter numbers. SaveInt
        // gives a reference, so the assignment below writes to the save itself.
        int& best = SaveInt(SAVEI_BEST_P0 + param);
        best = std::max(best, params_[param]);
    }
}

void Bangumi::Cancel(bool execevent) {
    // The game may hold the last reference, so without this one the object could be destroyed
    // while its own method is running. Clearing the game's reference first means the event below
    // already finds no programme.
    const Ref<Bangumi> keepAlive = std::exchange(Game().bangumi_, nullptr);
    for (const Ref<Human>& staff : GetOfficeStaff()) {
        if (staff->state_ == Human::STATE_SIT) staff->ClearScript();
    }
    if (!execevent) return;
    try {
        Game().ExecEvent(EventData::ID_STOP_PROJECT);
    } catch (const std::exception& error) {
        Faults::Note(error);  // the programme is dropped all the same
    }
}

Bangumi::CharacterList Bangumi::GetTalentList() const {
    CharacterList cast = CollectFromShoot(*this, &SCommandData::GetJoinCharacter, [](const ScriptLine& line) {
        return line[0] == SCR_S_JOIN && line[2] == Human::TYPE_S_TALENT;
    });
    // Before anyone has joined the shoot, the cast chosen at the start of development is used.
    if (cast.IsEmpty()) {
        for (const int id : chara_) cast.Add(Game().characters_[id]);
    }
    return cast;
}

Bangumi::CharacterList Bangumi::GetSponsorList() const {
    return CollectFromShoot(*this, &SCommandData::GetSponsorCharacter,
                            [](const ScriptLine& line) { return line[0] == SCR_S_SPONSOR; });
}

int Bangumi::GetCurrentSetId() const {
    // Newest first: commands that name no set are passed over, so the last set chosen stays
    // current.
    for (int i = scmdHistory_.Size() - 1; i >= 0; i--) {
        if (scmdHistory_[i]->setId_ != -1) return scmdHistory_[i]->setId_;
    }
    return -1;
}

Ptr<SetData> Bangumi::GetCurrentSetData() const { return Game().setData_.OrNull(GetCurrentSetId()); }

int Bangumi::GetHumanNumMax() const { return GetCurrentSetData()->GetHumanNumMax(); }

int Bangumi::GetBangumiMode(bool genru) const {
    // Requires a shoot command that names a set; without one there is nothing to dereference.
    const SetData& set = *GetCurrentSetData();
    // The range test relies on the quiz modes being numbered in sequence. A quiz set keeps its
    // mode whatever the genre asks.
    if (!genru || (SetData::MODE_QUIZ_0 <= set.mode_ && set.mode_ <= SetData::MODE_QUIZ_2)) return set.mode_;

    // The genre's wish counts only where the set allows it: quizzes need a flag, meals need the
    // absence of one, and music needs a plain MODE_TALK_0 set. A refused wish still goes on to the
    // concert hall rule.
    const int wanted = GetGenru()->overwriteSetMode_;
    if (wanted == SetData::MODE_QUIZ_0 && set.Check(SetData::FLAG_QUIZ_OK)) return wanted;
    if (wanted == SetData::MODE_SYOKUZI && !set.Check(SetData::FLAG_SYOKUZI_NG)) return wanted;
    if (wanted == SetData::MODE_ONGAKU_0 && set.mode_ == SetData::MODE_TALK_0) return wanted;
    if (set.id_ == SetData::ID_24 && CONCERT_THEMES.Contains(theme_)) return SetData::MODE_ONGAKU_0;
    return set.mode_;
}

int Bangumi::GetMinStatus() const {
    // On a tie the parameter listed first in MAIN_PARAMS wins.
    return *std::ranges::min_element(MAIN_PARAMS, {}, [&](int param) { return params_[param]; });
}

// The location's influences share out the planning time among them.
int Bangumi::GetVTRParamIndex() const {
    if (rokehanId_ == -1 || phase_ != PHASE_KIKAKU) return -1;
    int until = 0;
    for (const ParamValue& influence : GetRokehan()->GetVTREikyou()) {
        // Values add up to points on the progress scale. With influences of 20 and 30, progress 10
        // picks the first and 35 the second, and from 50 on the result is -1, which ends a VTR's
        // work.
        until += influence.value;
        if (GetMakingProgress() < until) return influence.param;
    }
    return -1;
}

// ---- Audience tendency ----

int Bangumi::GetTendGenderQuadrant(int tendency) { return GetTendencyBand(tendency); }

int Bangumi::GetTendAgeQuadrant(int tendency) { return GetTendencyBand(tendency); }

int Bangumi::GetBookDesign(int tendGender, int tendAge) {
    // The table is indexed by age first and then by gender, the reverse of the argument order.
    return BOOK_DESIGN[GetTendencyBand(tendAge)][GetTendencyBand(tendGender)];
}

String Bangumi::GetTendText(int tendGender, int tendAge) {
    return TENDTEXT[GetTendencyBand(tendAge)][GetTendencyBand(tendGender)];
}

}  // namespace quendrast
