// The ratings chart. The whole broadcast is decided before it starts: popularity sets the height of the curve, and the
// parameters and the events of the shoot give it its shape.

#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int POINTS = 8;
constexpr int BREAK_POINT = POINTS / 2;  // where the commercials run
constexpr int LAST_POINT = POINTS - 1;
constexpr int PEAK = 100;  // heights are in per cent of it
constexpr int MAX_FALLS_IN_A_ROW = 2;
constexpr int HIGHLIGHT_PERCENT = 110;
constexpr int FALL_PERCENT = 80;
constexpr int LOWEST_PERCENT = 5;

// Looks draw viewers in at the start; inventiveness keeps them to the end.
constexpr CurvePoint OPENING_HEIGHT[] = {{0, 40}, {100, 45}, {200, 50}, {500, 60}, {1000, 80}};
constexpr CurvePoint CLOSING_HEIGHT[] = {{0, 5}, {100, 10}, {200, 15}, {500, 20}, {1000, 30}};

// An event, and the per cent by which it scales its point.
struct Beat {
    ChartScenario event;
    int percent = 100;
};

// The rating, per mille, that a theme gains while it booms.
int RollBoomBonus(const Bangumi& bangumi) {
    if (!bangumi.GetTheme()->IsBoom()) return 0;
    return ReadBands({{3, 0}, {4, 10}, {5, 12}, {6, 14}, {7, 16}}, 18, Game().GetRank()) + Random(3);
}

// Each area covers a band of popularity, across which the rating climbs from the previous area's cap to its own.
int GetRating(int popularity, int boom) {
    int lowRating = 0;
    int lowPopularity = 0;
    for (const AreaData& area : Game().areaData_) {
        if (popularity <= area.limitNinki_) {
            const int rating =
                Ease(lowRating, area.limitShityouritsu_, area.limitNinki_ - lowPopularity, popularity - lowPopularity);
            return std::min(rating + boom, area.limitShityouritsu_);
        }
        lowRating = area.limitShityouritsu_;
        lowPopularity = area.limitNinki_;
    }
    return lowRating;
}

// The per cent chance that a scene falls flat. Direction counts in full within each band, so the chance drops in
// steps at 100 and 500.
int GetFallChance(const Bangumi& bangumi) {
    const int direction = bangumi.params_[Bangumi::PARAM2];
    const int band = ReadBands({{100, 0}, {200, 1}, {500, 2}}, 3, direction);
    constexpr FixedArray BAND_LENGTH{100, 100, 300, 500};
    const int worst = bangumi.GetArea()->difficulty_ - 5 * band;
    const int relief =
        ReadBands({{Bangumi::BONUSRANK_NORMAL, 0}, {Bangumi::BONUSRANK_GOOD, 5}, {Bangumi::BONUSRANK_GREAT, 10}}, 15,
                  bangumi.bonusRank_);
    return std::max(Ease(worst, worst - 5, BAND_LENGTH[band], direction) - relief, 0);
}

// A command is worth a mention when it brought on a guest or played a skill.
bool IsHighlight(const Bangumi& bangumi, const SCommandData& command) {
    if (const Ptr<Character> joined = command.GetJoinCharacter()) return !bangumi.chara_.Contains(joined->id_);
    return !!command.GetSkillData();
}

// Writes the story of a broadcast, one point after the other.
class Storyteller {
public:
    explicit Storyteller(const Bangumi& bangumi)
        : bangumi_(bangumi),
          sponsors_(bangumi.GetSponsorList()),
          highlights_(Filter(bangumi.scmdHistory_, [&](const SCommandData& it) { return IsHighlight(bangumi, it); })),
          fallChance_(GetFallChance(bangumi)),
          peakPoint_(OneIn(3) ? 2 : 3),
          expoToMention_(SaveInt(SAVEI_LAST_FENRO_NINNZUU) >= 1) {}

    // The event of the next point and the point's height.
    std::pair<ChartScenario, int> Tell(int point) {
        Beat beat = ChooseBeat(point);
        if (expoToMention_) MentionExpo(beat, point);

        // Without a lift, a point goes on from the one before, so that falls add up.
        const bool lifted = point == 0 || point == peakPoint_ || beat.event.GetKouka() == ChartScenario::KOUKA_UP ||
                            lastEffect_ == ChartScenario::KOUKA_UP;
        const int height = beat.percent * (lifted ? GetBaseHeight(point) : lastHeight_) / 100;
        lastEffect_ = beat.event.GetKouka();
        if (point != BREAK_POINT) lastHeight_ = height;  // viewers come back after the commercials
        return {beat.event, height};
    }

private:
    int GetBaseHeight(int point) const {
        if (point < peakPoint_) {
            const int opening = ReadCurve(OPENING_HEIGHT, bangumi_.params_[Bangumi::PARAM3]);
            return opening + (PEAK - opening) / peakPoint_ * point;
        }
        const int closing = ReadCurve(CLOSING_HEIGHT, bangumi_.params_[Bangumi::PARAM1]);
        return PEAK - (PEAK - closing) / (LAST_POINT - peakPoint_) * (point - peakPoint_);
    }

    Beat ChooseBeat(int point) {
        const int ngScenes = bangumi_.params_[Bangumi::PARAM_TYPO];
        if (point == 0) return {ChartScenario(ChartScenario::TYPE_HOUSOU_KAISHI)};
        if (point == 1 && bangumi_.publicityBonus_ > 0) {
            return {ChartScenario(ChartScenario::TYPE_SENDEN), 100 + bangumi_.publicityBonus_};
        }
        if (point == LAST_POINT && ngScenes >= 1) {
            return {ChartScenario(ChartScenario::TYPE_NG), std::max(90 - 3 * ngScenes, LOWEST_PERCENT)};
        }
        if (point == BREAK_POINT && !sponsors_.IsEmpty()) {
            return {ChartScenario(ChartScenario::TYPE_CM, sponsors_.Size(), PickRandom(sponsors_)->id_),
                    std::max(75 - 6 * sponsors_.Size(), LOWEST_PERCENT)};
        }

        const bool unlucky = Chance(point < BREAK_POINT ? fallChance_ / 2 : fallChance_);
        if (unlucky && point != peakPoint_ && fallsInARow_ < MAX_FALLS_IN_A_ROW) {
            fallsInARow_++;
            const bool goesOn = lastEffect_ == ChartScenario::KOUKA_DOWN;
            return {ChartScenario(goesOn ? ChartScenario::TYPE_DOWN_NONE : ChartScenario::TYPE_MORIAGARANAKATTA),
                    FALL_PERCENT};
        }
        fallsInARow_ = 0;
        return GetHighlight(highlightsTold_++);
    }

    // The shoot's highlights come in order, followed by the added art.
    Beat GetHighlight(int index) const {
        if (index == highlights_.Size() && bangumi_.addBijutsu_) {
            return {ChartScenario(ChartScenario::TYPE_BIJUTSU), HIGHLIGHT_PERCENT};
        }
        if (index >= highlights_.Size()) return {ChartScenario(ChartScenario::TYPE_NONE)};
        if (const Ptr<Character> guest = highlights_[index]->GetJoinCharacter()) {
            return {ChartScenario(ChartScenario::TYPE_GUEST_TOUJYOU, guest->id_, guest->id_), HIGHLIGHT_PERCENT};
        }
        const Ptr<SkillData> skill = highlights_[index]->GetSkillData();
        int earlierUses = 0;
        for (int i = 0; i < index - (bangumi_.addBijutsu_ ? 1 : 0); i++) {
            earlierUses += highlights_[i]->GetSkillData() == skill;
        }
        const int performer = skill->history_.HasIndex(earlierUses) ? skill->history_[earlierUses]->id_ : CHARA_HISYO;
        return {ChartScenario(ChartScenario::TYPE_SKILL, 0, performer, skill->id_), HIGHLIGHT_PERCENT};
    }

    // The last expo rescues the first dull point, or else has the last word.
    void MentionExpo(Beat& beat, int point) {
        constexpr FixedArray DULL{ChartScenario::TYPE_MORIAGARANAKATTA, ChartScenario::TYPE_DOWN_NONE,
                                  ChartScenario::TYPE_NONE};
        if (DULL.Contains(beat.event.type_)) {
            beat = {ChartScenario(ChartScenario::TYPE_FENRO)};
            expoToMention_ = false;
        } else if (point == LAST_POINT) {
            beat.event = ChartScenario(ChartScenario::TYPE_FENRO, 0, -1, beat.event.skillId_);
        }
    }

    const Bangumi& bangumi_;
    const Bangumi::CharacterList sponsors_;
    const VList<Ptr<SCommandData>> highlights_;
    const int fallChance_;
    const int peakPoint_;
    bool expoToMention_;
    int highlightsTold_ = 0;
    int fallsInARow_ = 0;
    int lastEffect_ = ChartScenario::KOUKA_NASHI;
    int lastHeight_ = 0;
};

}  // namespace

int Bangumi::GetChartTime() const { return TIME_WEEK; }

int Bangumi::CalcSalesWeek() const { return POINTS; }

void Bangumi::DecideChartSale() {
    const AreaData& area = *GetArea();
    const int popularity = CalcPopularity();
    const int rating = GetRating(popularity, RollBoomBonus(*this));
    const std::int64_t peakViewers = ToLong(rating / 1000.0f * area.GetTotalZinkou());

    chartSale_ = chartSaleMax_ = publicityChartSaleBonus_ = Array<std::int64_t>(POINTS);
    chartScenario_ = Array<ChartScenario>(POINTS);
    Storyteller storyteller(*this);
    for (int point = 0; point < POINTS; point++) {
        const auto [event, height] = storyteller.Tell(point);
        chartScenario_[point] = event;
        chartSaleMax_[point] = std::min<std::int64_t>(ToLong(height / 100.0f * peakViewers), area.zinkou_);
    }
    publicityBonus_ = 0;
}

}  // namespace quendrast
