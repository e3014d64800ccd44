/*
 * Loads the skills, prices them and carries out their use in the studio. ExecuteBonus either calls
 * in a narrator or boosts one person's turn, and both ways end in RecordUse, which puts the user
 * under the skill, adds them to the history and shows the effect. The running skill is kept on the
 * Human as skill_ and skillFrame_, and GetCostPoint looks there to raise the price. How long it
 * runs depends on the user's job level, not the target's.
 */
#include "game/data/people/skill_data.h"

#include "game/data/people/character.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/data/save_fields.h"
#include "game/data/studio/chip_model.h"
#include "game/data/studio/scommand_data.h"
#include "game/screens/surfaces/game_view.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {

namespace {

constexpr int NARRATION_FRAMES_PER_LEVEL = 80;
constexpr int CAPTION_FRAMES = 80;  // for which the captioned person is under the skill
constexpr int COST_POINT_MAX = 500;

// What the user holds during each of the first four skills, which boost the main parameter of the same number.
constexpr FixedArray TOOL_FLAGS{Human::FLAG_S_KANPE0, Human::FLAG_S_ROKUON0, Human::FLAG_S_CAMERA1,
                                Human::FLAG_S_SYOUMEI0};

// Drops the work that the person has queued, so that a boosted turn comes at once.
void StartBoostedTurn(Human& human) {
    // Only the queued SCR_BANGUMI_MAKE commands go; other commands stay in the queue.
    human.scriptBangumiMakeStudio_.RemoveIf(
        [](const auto& command) { return (*command)[0] == Human::SCR_BANGUMI_MAKE; });
    human.idleParamTime_ = 0;
    human.GetCharacter()->reserveFire_ = true;
}

}  // namespace

SkillData::SkillData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    cost_ = cells.Int(2);
    costPoint_ = cells.Int(3);
    explain_ = cells.Text(4);
    hennsyuuText_ = cells.Text(5);
    bonusParam_ = cells.Int(6);
    bonusRatio_ = cells.Int(7);
    bonusFrame_ = cells.Int(8);
    flag_ = cells.Int(9);
}

void SkillData::NewGame() {
    NewGameWithoutMark();
    history_.Clear();
}

void SkillData::Deserialize(InputStream& stream) {
    ReadState(stream);
    // The history is saved as ids, so the characters table must be filled before the skills are
    // read.
    history_ = LookUp(AppData::GetInstance().characters_, ReadList(stream, ReadByteCount(stream), StreamUtil::ReadInt));
}

void SkillData::Serialize(OutputStream& os) const {
    WriteState(os);
    WriteByteCountedList(os, GetIds(history_), StreamUtil::WriteInt);
}

int SkillData::GetBonusFrame(int level) const {
    // Only narration grows with the level: with a bonusFrame_ of 240, level 3 gives 240 + 160 =
    // 400 frames, and a trophy building makes that 480. Zero or less is returned as it is.
    const int frames = bonusFrame_ + (id_ == ID_NARRATION ? NARRATION_FRAMES_PER_LEVEL * (level - 1) : 0);
    if (frames <= 0) return frames;

    const bool hasTrophy = AppData::GetInstance().map_->CountBuildings(ChipModel::ID_TROPY_P1) > 0;
    return hasTrophy ? frames * 120 / 100 : frames;
}

int SkillData::GetCost(const Bangumi& bangumi) const {
    const int users = bangumi.GetSkillHumanList(this).Size();
    // Each person in the programme's list for this skill adds half the base price, so a cost_ of
    // 300 with two users comes to 200 * 300 / 100 = 600.
    return (100 + 50 * users) * cost_ / 100;
}

int SkillData::GetCostPoint(const Bangumi& /*bangumi*/) const {
    int cost = costPoint_;
    if (const Ref<Map>& studio = AppData::GetInstance().mapS_) {
        for (const Ref<Human>& staff : studio->humans_[Human::TYPE_S_STAFF]) {
            // The price doubles for each staff member now under this skill: 60 becomes 240 with
            // two of them, and with four the 960 is cut to 500. Without a studio the base price
            // stands.
            if (staff->skill_.get() == this) cost *= 2;
        }
    }
    return std::min(cost, COST_POINT_MAX);
}

// The captions start from a different skill whenever another programme becomes the station's best.
std::optional<String> SkillData::GetKikakuText(int kaisuu) {
    const AppData& game = AppData::GetInstance();
    const int count = game.skillData_.Size();
    if (count < 1 || kaisuu > count) return std::nullopt;

    const int first = game.save_->ints[SAVEI_BANGUMI_BEST_NUMBER] % count;
    // Rounds 0 and 1 both give the first text, and later ones wrap around. With 10 skills and a
    // best number of 23 the first is skill 3, and round 9 gives (3 + 8) % 10 = 1.
    return game.skillData_[(first + std::max(kaisuu - 1, 0)) % count]->hennsyuuText_;
}

void SkillData::ExecuteBonus(const Ref<Human>& from, const Ref<Human>& to) {
    if (id_ == ID_NARRATION) return CallNarrator(from);

    // With FLAG_FROM the user is the one boosted, otherwise `to`, which must then be set.
    Human& target = Check(FLAG_FROM) ? *from : *to;
    StartBoostedTurn(target);
    target.GetCharacter()->reserveFireWait_ = 0;
    TakeUpTools(*from, to, target);

    Activate(target, GetBonusFrameOf(*from));
    RecordUse(from);
}

void SkillData::CallNarrator(const Ref<Human>& user) {
    AppData& game = AppData::GetInstance();
    const auto candidates = game.bangumi_->GetNarrationOKTalentList();
    // Leaving here skips RecordUse, so a call that finds no narrator puts nobody under the skill
    // and adds nothing to the history.
    if (candidates.IsEmpty()) return;

    const Character& talent = *candidates[AppData::SRandom(candidates.Size())];
    const Ref<Human> narrator = game.mapS_->CreateHuman(Human::TYPE_S_NARRATION, talent.id_);
    narrator->ChangeState(Human::STATE_S_WAIT);
    // A speed of 0 gives an idle time of 0 instead of a division by zero.
    narrator->idleParamTime_ = narrator->idleParamTimeMax_ = DivOrZero(narrator->GetMakingIdleTime(), talent.speed_);
    Activate(*narrator, GetBonusFrameOf(*user));  // the narration is theirs, and they leave when it ends
    talent.GetJoinCommand()->executed_ = true;

    RecordUse(user);
}

void SkillData::TakeUpTools(Human& user, const Ref<Human>& to, Human& target) {
    // For these skills the id is also the index into TOOL_FLAGS and MAIN_PARAMS, so new ids or a
    // new order in either list would change which parameter is boosted.
    if (TOOL_FLAGS.HasIndex(id_)) {
        user.flag_ |= TOOL_FLAGS[id_];
        target.GetCharacter()->reserveParam_ = Bangumi::MAIN_PARAMS[id_];
        user.flag_ = target.flag_ | Human::FLAG_S_STAFF_ADD_PARAM;
    } else if (id_ == ID_MEIKU) {
        // This skill and ID_TEROPPU use `to` directly, so it must be set for them even when the
        // user is the target.
        to->flag_ |= Human::FLAG_SKILL_AURA;
        user.flag_ |= Human::FLAG_S_MEIKU0;
    } else if (id_ == ID_TEROPPU) {
        user.flag_ |= Human::FLAG_S_PC0;
        user.flag_ = target.flag_ | Human::FLAG_S_STAFF_ADD_PARAM;
        StartBoostedTurn(user);
        Activate(*to, CAPTION_FRAMES);
    } else if (id_ == ID_DAMEDASHI) {
        user.flag_ |= Human::FLAG_S_MEGAHON1;
    }
}

int SkillData::GetBonusFrameOf(const Human& user) const { return GetBonusFrame(user.GetCharacter()->GetJobLevel()); }

void SkillData::Activate(Human& human, int frames) {
    human.skill_ = this;
    human.skillFrame_ = frames;
}

void SkillData::RecordUse(const Ref<Human>& user) {
    // Where the user is also the target, this repeats the same skill and time; otherwise it is
    // what puts the user under the skill.
    Activate(*user, GetBonusFrameOf(*user));
    history_.AddElement(user->GetCharacter());
    GameView::GetInstance().AddHumanEffect(user);
}

}  // namespace quendrast
