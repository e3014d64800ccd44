/*
 * Works out what a stage of work yields, and leaves drawing and the passing of frames to the
 * caller. The worker's power is blended from two abilities, then scaled by chance if the same
 * person did the job lately. TakeWorkStep is called once per step with a progress array that the
 * caller keeps; it picks the remark, decides whether the work goes on and may roll a burst. The
 * caller launches the burst's points and asks RollPointParam where each goes. Before the first
 * step the array has to hold the power, and zeros elsewhere.
 */
#include "game/screens/subwindow/making/work_rules.h"

#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

bool Toss() { return AppData::SRandom(2) != 0; }

// One step of the work.
class WorkStep {
public:
    WorkStep(Array<int>& progress, Character& worker, const Bangumi& programme, int stage)
        : progress_(progress), worker_(worker), programme_(programme), stage_(stage), power_(progress[FP_POWER]) {}

    String Take() {
        // The count goes up before the step runs, so the code below already sees 1 during the
        // first step. Finish ends the work for good, so there are at most five.
        switch (progress_[FP_KAISU]++) {
            case 0: Begin(); break;
            case 1: SizeUpTheme(); break;
            case 2: Discover(); break;
            case 3: Refine(); break;
            default: Finish();
        }
        // Reads the size that Say has stored, so it has to follow the step.
        if (bursts_) RollBurst(progress_);
        return remark_;
    }

private:
    void Begin() {
        Say(stage_ == SubForm::MODE_SET ? Text(u"今回のテーマは<0>か…", programme_.GetTheme()->called_)
                                        : Text(u"今回のジャンルは<0>か…", programme_.GetGenru()->called_),
            BURST_SMALL);
    }

    // A weak worker may fail to see what the pairing is worth.
    void SizeUpTheme() {
        // Above 16 the pairing is judged in any case. Otherwise that happens half of the time, and
        // the other half splits evenly between carrying on and ending.
        if (power_ > 16 || Toss()) return JudgePairing();
        if (Toss()) return Say(SkillRemarkOr(u"こいつぁ楽しそうだ"), BURST_MEDIUM);
        Say(stage_ == SubForm::MODE_SET ? u"細かい所をこだわろう…" : SkillRemarkOr(u"いいネタがあるかなぁ"),
            BURST_SMALL);
        End();
    }

    void JudgePairing() {
        const String& theme = programme_.GetTheme()->name_;
        const int rank = stage_ == SubForm::MODE_SET
                             ? programme_.GetSetdata()->GetBonusRank(programme_.genru_, programme_.theme_)
                             : programme_.bonusRank_;
        if (rank == Bangumi::BONUSRANK_DOKUSOUTEKI) return Say(Text(u"<0>…独創的だ！", theme), BURST_LARGE);
        if (rank >= Bangumi::BONUSRANK_GOOD) return Say(Text(u"<0>とは…イイネ！", theme), BURST_LARGE);
        if (rank == Bangumi::BONUSRANK_NORMAL) return Say(Text(u"テーマが<0>なら…", theme), BURST_MEDIUM);
        // Only a rank that passes none of the tests above ends the work, and its burst is still
        // launched.
        Say(Text(u"テーマが<0>とは…", theme), BURST_MEDIUM);
        End();
    }

    void Discover() {
        // With a power of up to 50 the worker tires in 19 cases of 27, which is 2/3 + 1/3 * 1/9;
        // with more, in one of 9.
        const bool tires = (power_ <= 50 && AppData::SRandom(3) < 2) || AppData::SRandom(9) == 0;
        const bool lucky = Toss();
        if (tires) {
            Say(lucky ? u"むむ、まさかこれは…" : u"お腹が減ってきたな…", lucky ? BURST_MEDIUM : BURST_SMALL);
            return EndWithoutBurst();
        }
        Say(SkillRemarkOr(lucky ? u"ほほー！大発見だ" : u"いいね、乗ってきましたよ！"),
            lucky ? BURST_LARGE : BURST_MEDIUM);
    }

    void Refine() {
        // With a power of 120 or less this is the last step, unless the aura carries the work on.
        // Above that it is still the last in one case of 12.
        const bool goesOn = power_ > 120 && AppData::SRandom(12) != 0;
        if (goesOn && Toss()) {
            Say(SkillRemarkOr(ByStage(u"更に良いネタを求めて…", u"更に細部を整えて…", u"更に調整をして…")),
                BURST_LARGE);
        } else {
            Say(RollContentRemark(), BURST_MEDIUM);
        }
        if (!goesOn) return EndWithoutBurst();
        // Finish does not ask for the aura, so this is the last step that can spend it.
        SpendAura();
    }

    void Finish() {
        if (Toss()) {
            Say(ByStage(u"すらりすらすらスラリンコ♪", u"とんとんとんとんﾊﾞﾄﾞﾐﾝﾄﾝ♪", u"ｶﾁｬﾘｶﾁｬｶﾁｬかちゃりんこ♪"),
                BURST_LARGE);
        } else {
            Say(ByStage(u"ふむふむ、いいアイデアだ", u"ふむふむ、いい出来栄えだ", u"ふむふむ、おもしろくなった"),
                BURST_MEDIUM);
        }
        progress_[FP_UPEND] = 1;
    }

    String RollContentRemark() const {
        if (stage_ == SubForm::MODE_SET) return u"いい感じに仕上がってきたぞ";
        if (stage_ == SubForm::MODE_KIKAKU && !Toss()) return u"だいぶいいネタが貯まったな";
        return SkillRemarkOr(u"いい感じにまとまってきたぞ");
    }

    String ByStage(const String& planning, const String& set, const String& editing) const {
        return stage_ == SubForm::MODE_KIKAKU ? planning : stage_ == SubForm::MODE_SET ? set : editing;
    }

    // An editor would rather talk about the tricks that were used in the shoot.
    String SkillRemarkOr(const String& remark) const {
        if (stage_ != SubForm::MODE_HENSYUU) return remark;
        return SkillData::GetKikakuText(progress_[FP_KAISU]).value_or(remark);
    }

    void Say(const String& remark, int burst) {
        remark_ = remark;
        progress_[FP_MODE] = burst;
    }

    // Replaces the remark, so it has to be called after Say.
    bool SpendAura() {
        if (!worker_.shinkirokuAura_) return false;
        remark_ = Toss() ? u"<co=28,37,239>まだまだ行くぞ！</co>" : u"<co=28,37,239>もうひと踏ん張り！</co>";
        worker_.UseShinkirokuAura();
        return true;
    }

    void End() {
        if (!SpendAura()) progress_[FP_UPEND] = 1;
    }

    void EndWithoutBurst() {
        End();
        bursts_ = false;
    }

    // The object lives for a single step and may therefore keep references; what has to outlast
    // the step goes into progress_.
    Array<int>& progress_;
    Character& worker_;
    const Bangumi& programme_;
    const int stage_;
    const int power_;
    String remark_;
    bool bursts_ = true;
};

// It launches `least` points and up to `spread` - 1 more.
struct Burst {
    int rhythm;
    int least;
    int spread;
};

// Jumps at each limit: 9 below 100, 14 at 100, 19 at 229 and 22 at 230. From there one more point
// comes with every 24 of power, so 254 gives 23.
int GetLargeBurstBase(int power) {
    if (power < 100) return 9;
    return power < 230 ? power / 25 + 10 : (power * 25 - 5750) / 600 + 22;
}

// A large burst grows with the power. For the other two, enough power only opens up a second kind,
// which comes up one time in three.
Burst ChooseBurst(int size, int power) {
    if (size == BURST_LARGE) return {3, GetLargeBurstBase(power), 6};
    if (size == BURST_SMALL) return power <= 30 || AppData::SRandom(3) < 2 ? Burst{6, 3, 2} : Burst{5, 4, 2};
    if (power <= 60 || AppData::SRandom(3) < 2) return {4, 5, 3};
    return power > 100 ? Burst{4, 6, 4} : Burst{3, 8, 8};
}

// Half of the time the first percentage; of the rest, one time in six the second and else the third.
int RollPercent(int often, int seldom, int otherwise) {
    if (AppData::SRandom(2) == 0) return often;
    return AppData::SRandom(6) == 0 ? seldom : otherwise;
}

}  // namespace

bool IsOriginalPairing(const Bangumi& programme) {
    return programme.GetTheme()->genruBonus_[programme.genru_] == ThemeData::BONUS_DOKUSOUTEKI;
}

int GetWorkPower(const Character& worker, int stage, bool original) {
    const auto blend = [&](int main, int side) {
        // Each share is rounded down by itself: 99 and 57 give 79 + 11 = 90.
        return worker.GetStatus(main) * 80 / 100 + worker.GetStatus(side) * 20 / 100;
    };
    if (stage == SubForm::MODE_SET) return blend(Character::STATUS3, Character::STATUS1);
    if (stage == SubForm::MODE_HENSYUU) return blend(Character::STATUS2, Character::STATUS1);
    return original ? blend(Character::STATUS1, Character::STATUS0) : blend(Character::STATUS0, Character::STATUS1);
}

Repeat LogWorker(Array<int>& history, int id) {
    // The current worker is now at 0 and the two before at 1 and 2, so three entries are needed.
    // For worker 7, {7, 7, 7} is Thrice, {7, 7, 4} Twice, {7, 4, 7} AfterBreak and {7, 4, 4} None.
    Util::ArrayShift(history, true, id);
    if (history[1] == id) return history[2] == id ? Repeat::Thrice : Repeat::Twice;
    return history[2] == id ? Repeat::AfterBreak : Repeat::None;
}

int RollRepeatPower(int power, Repeat repeat) {
    // A power of 90 becomes 108, 45 or 72 the second time, 63, 90 or 45 the third, and 108, 135 or
    // 117 after a break.
    if (repeat == Repeat::Twice) return power * RollPercent(120, 50, 80) / 100;
    if (repeat == Repeat::Thrice) return power * RollPercent(70, 100, 50) / 100;
    if (repeat == Repeat::AfterBreak) return power * RollPercent(120, 150, 130) / 100;
    return power;
}

int RollPointParam(int stage, bool original) {
    // By stage, from the likeliest parameter down; and which of those each of ten throws picks.
    using Ranking = FixedArray<int, 4>;
    constexpr FixedArray<Ranking, 3> RANKINGS{{{{0, 1, 2, 3}}, {{3, 1, 2, 0}}, {{2, 1, 3, 0}}}};
    constexpr Ranking ORIGINAL_PLANNING{{1, 0, 2, 3}};
    // Six throws in ten pick the first of the ranking, two the second, and one each the third and
    // fourth.
    constexpr FixedArray THROWS{0, 0, 0, 0, 0, 0, 1, 1, 2, 3};
    const Ranking& ranking = stage == SubForm::MODE_KIKAKU && original ? ORIGINAL_PLANNING : RANKINGS[stage];
    return ranking[THROWS[AppData::SRandom(THROWS.Size())]];
}

void RollBurst(Array<int>& progress) {
    const Burst burst = ChooseBurst(progress[FP_MODE], progress[FP_POWER]);
    progress[FP_RHYTHM] = burst.rhythm;
    progress[FP_TIME] = burst.least + AppData::SRandom(burst.spread);
    // Grows with the length of the burst and with the steps taken. After the second step, 6 points
    // at rhythm 4 give 2 * 5 + 6 * 4 + 20 = 54 frames.
    progress[FP_NEXT] = progress[FP_KAISU] * 5 + progress[FP_TIME] * burst.rhythm + 20;
}

String TakeWorkStep(Array<int>& progress, Character& worker, const Bangumi& programme, int stage) {
    return WorkStep(progress, worker, programme, stage).Take();
}

String RollClosingRemark(int steps) {
    if (steps < 3) return Toss() ? u"だいたいこんな感じでしょうね" : u"ふー終わった。疲れたなぁ";
    if (steps == 3) return Toss() ? u"予想以上にステキな感じです" : u"うん、面白そうに仕上がったぞ";
    return u"これは完成が楽しみですな";
}

}  // namespace quendrast::windows
