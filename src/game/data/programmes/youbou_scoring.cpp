/*
 * Scores a programme against the targets of a letter and plays the result as a sequence of timed
 * entries. InitEffect works out the whole score at once, then lays out two opening entries, a
 * fireworks and a gauge entry for each judged value, and the verdict. Update then only animates
 * what is there, one frame at a time. The sequence lives in static state, so InitEffect has to run
 * before the fade methods, and a new call replaces the sequence in progress.
 */
#include "game/data/programmes/youbou_data.h"

#include <limits>

#include "core/math/graph.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "graphics/resource_manager.h"
#include "text/language.h"

namespace quendrast {

int YoubouData::FRAME = 0;
int YoubouData::EFFECT_INDEX = 0;
Vector<YoubouData::Effect> YoubouData::EFFECT;
Vector<String> YoubouData::EFFECT_TEXT;
Ptr<YoubouData> YoubouData::EFF_DATA;
Vector<YoubouData::Gauge> YoubouData::tmpgauge_;

namespace {

constexpr int FULL_SCORE = 100;
constexpr int FRAMES_AFTER_FIREWORKS = 36;
constexpr int GAUGE_FRAMES = 20;

// The two rating indexes come after the programme's own parameters and are computed by the
// programme; a lower index reads params_ directly.
int GetReachedValue(const Bangumi& bangumi, int param) {
    if (param == YoubouData::POINT_SHITYOURITSU_MAX) return bangumi.GetShityouritsuMax();
    if (param == YoubouData::POINT_SHITYOURITSU_HEIKIN) return bangumi.GetShityouritsuHeikin();
    return bangumi.params_[param];
}

Vector<YoubouData::Gauge> MakeGauges(const Array<int>& targets, const Bangumi& bangumi) {
    Vector<YoubouData::Gauge> gauges;
    for (int param = 0; param < targets.Size(); ++param) {
        // Targets of 0 or less are dropped here, which also keeps GetPoints from dividing by zero.
        // A gauge's position may therefore differ from its param.
        if (targets[param] <= 0) continue;
        gauges.AddElement({.param = param, .reached = GetReachedValue(bangumi, param), .target = targets[param]});
    }
    return gauges;
}

// The judged values share the score equally, and the last one takes the remainder.
int GetPoints(const Vector<YoubouData::Gauge>& gauges, int index) {
    // With three gauges the shares are 33, 33 and 34, which add up to 100. There is at least one
    // gauge, as the call comes from the loop over them.
    const int count = gauges.Size();
    const int share = FULL_SCORE / count + (index == count - 1 ? FULL_SCORE % count : 0);
    // Multiplying before dividing keeps the fraction: 30 reached of 40 with a share of 33 gives
    // 990 / 40 = 24. Going past the target earns no more than the share.
    return std::min(gauges[index].reached * share / gauges[index].target, share);
}

// The reference is good until the next entry is added.
YoubouData::Effect& AddEntry(int type, const String& text) {
    // The braces set every field to 0, so an entry starts without any wait or fade. Text and entry
    // are added together to keep both lists at the same indexes.
    YoubouData::Effect entry{};
    entry[YoubouData::EFF_TYPE] = type;
    YoubouData::EFFECT.AddElement(entry);
    YoubouData::EFFECT_TEXT.AddElement(text);
    return YoubouData::EFFECT[YoubouData::EFFECT.Size() - 1];
}

// True means that this frame was used up by the countdown.
bool CountDown(int& frames) {
    if (frames < 1) return false;
    --frames;
    return true;
}

// The screen fades out after the last gauge has filled.
void FillGauge(const YoubouData::Effect& entry) {
    YoubouData::Gauge& gauge = YoubouData::tmpgauge_[entry[YoubouData::EFF_POINT_INDEX]];
    const int frame = entry[YoubouData::EFF_FRAME];
    gauge.shown = Graph::Easing(0, gauge.reached, GAUGE_FRAMES, frame, 0);
    if (frame != GAUGE_FRAMES) return;

    gauge.shown = gauge.reached;
    // A gauge entry is never the last, as InitEffect always ends with the verdict, so the next
    // index exists. Another fireworks entry there means that more gauges follow and the screen
    // stays.
    const int nextType = YoubouData::EFFECT[YoubouData::EFFECT_INDEX + 1][YoubouData::EFF_TYPE];
    if (nextType != YoubouData::EFF_TYPE_EFFECT && !YoubouData::IsFeedOut()) YoubouData::StartFeedOut();
}

}  // namespace

void YoubouData::InitEffect(YoubouData& data, const Bangumi& bangumi) {
    FRAME = 0;
    EFFECT_INDEX = 0;
    EFFECT.Clear();
    EFFECT_TEXT.Clear();
    // Only the address is kept, so the letter has to outlive the sequence.
    EFF_DATA = &data;
    tmpgauge_ = MakeGauges(data.termPoint_, bangumi);

    const String broadcast =
        Language::LT(u"視聴者の要望に応え\n<co=25,85,255>『<0>』</co>\nを放送したところ…", bangumi.name_);
    AddEntry(EFF_TYPE_PRE_START, data.GetExplain());
    AddEntry(EFF_TYPE_START, broadcast);

    int score = 0;
    for (int index = 0; index < tmpgauge_.Size(); ++index) {
        Effect& fireworks = AddEntry(EFF_TYPE_EFFECT, broadcast);
        fireworks[EFF_PARAM] = tmpgauge_[index].param;
        fireworks[EFF_PARAM_VALUE] = tmpgauge_[index].reached;

        Effect& gauge = AddEntry(EFF_TYPE_GAUGE, broadcast);
        gauge[EFF_PARAM] = tmpgauge_[index].param;
        gauge[EFF_POINT_INDEX] = index;
        // The entry holds the running total rather than its own points: two full gauges give 50
        // and then 100.
        gauge[EFF_POINT] = score + GetPoints(tmpgauge_, index);
        score = std::clamp(gauge[EFF_POINT], 0, FULL_SCORE);
    }

    // If nothing is judged, the loop adds no entries, the score stays 0 and the verdict is the
    // unsatisfied one.
    data.recordPoint_ = score;
    const String verdict = Language::LT(score >= GetClearPoint() ? u"視聴者に満足してもらえました！"
                                                                 : u"満足していただけなかったようです…");
    AddEntry(EFF_TYPE_RESULT, verdict)[EFF_POINT] = score;
}

void YoubouData::Update() {
    if (!EFFECT.HasIndex(EFFECT_INDEX)) return;
    Effect& entry = EFFECT[EFFECT_INDEX];
    // The wait runs out before the fade-in starts, and the entry's own frame count stands still
    // during both.
    if (CountDown(entry[EFF_WAIT]) || CountDown(entry[EFF_FEEDIN_FRAME])) return;

    // Wraps back to 0 instead of overflowing when an entry stays on for very long.
    entry[EFF_FRAME] = (entry[EFF_FRAME] + 1) % std::numeric_limits<int>::max();
    if (entry[EFF_TYPE] == EFF_TYPE_EFFECT) {
        const int fireworksFrames = AppData::GetInstance().resCom_->seb[RESCOM_FIREWORKS]->GetMaxFrame();
        // Only fireworks move on by themselves here; the other entries stay current until
        // EFFECT_INDEX is changed elsewhere.
        if (entry[EFF_FRAME] >= fireworksFrames + FRAMES_AFTER_FIREWORKS) ++EFFECT_INDEX;
    } else if (entry[EFF_TYPE] == EFF_TYPE_GAUGE) {
        FillGauge(entry);
    }
    // Runs after FillGauge, so a fade-out started in this frame already goes from 16 to 15.
    CountDown(entry[EFF_FEEDOUT_FRAME]);
}

bool YoubouData::IsFeedIn() { return EFFECT[EFFECT_INDEX][EFF_FEEDIN_FRAME] > 0; }

bool YoubouData::IsFeedOut() { return EFFECT[EFFECT_INDEX][EFF_FEEDOUT_FRAME] > 0; }

void YoubouData::StartFeedIn() { EFFECT[EFFECT_INDEX][EFF_FEEDIN_FRAME] = EFF_FEEDIN_OUT_FRAME; }

void YoubouData::StartFeedOut() { EFFECT[EFFECT_INDEX][EFF_FEEDOUT_FRAME] = EFF_FEEDIN_OUT_FRAME; }

}  // namespace quendrast
