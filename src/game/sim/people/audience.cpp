// How an audience reacts: to a talent's success in the studio, and of its own accord at the expo.

#include "core/math/morvo_math.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/people/behaviour.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int OUTBURST_TICKS = 12;
constexpr int SOUND_PAUSE = 100;    // ticks between two sounds from the crowd
constexpr int BALLOON_MARGIN = 30;  // pixels that a balloon needs to the sides of the view
constexpr int PANEL_HEIGHT = 84;    // the part of the view that the command buttons cover

// The mood of a reaction: what is heard, and what may be said.
struct Mood {
    int sound;
    FixedArray<int, 2> balloons;
    bool giggles;
};

constexpr FixedArray<Mood, 3> MOODS{{
    {RESSOUND_SE01_GAYA_SURPRISE, {FUKIDASHI_SUGOI, FUKIDASHI_SUTEKI}, false},
    {RESSOUND_SE02_GAYA_HAPPY, {FUKIDASHI_WAA, FUKIDASHI_KYAA}, true},
    {RESSOUND_SE03_GAYA_LAUGH, FUKI_WARAU, true},
}};

// Picks a mood and lets it be heard. Nobody laughs at music, news or sport.
const Mood& Murmur() {
    constexpr FixedArray SERIOUS{SetData::MODE_ONGAKU_0, SetData::MODE_HOUDOU, SetData::MODE_SOCCER,
                                 SetData::MODE_SUMOU};
    const Mood& mood = MOODS[Random(SERIOUS.Contains(GetActingMode()) ? 2 : 3)];
    if (const Ref<Bangumi>& bangumi = Game().bangumi_; bangumi && bangumi->waitSeFrame_ < 1) {
        Game().PlaySe(mood.sound);
        bangumi->waitSeFrame_ = SOUND_PAUSE;
    }
    return mood;
}

void Exclaim(Human& spectator, const Mood& mood, int balloon, bool aloud) {
    const int left = GameForm::VIEW_X + Game().frmGame_->camX_;
    const bool inView =
        left + BALLOON_MARGIN <= spectator.x_ && spectator.x_ < left + GameForm::VIEW_W - BALLOON_MARGIN;
    if (aloud && inView) spectator.AddCommandFukidashi(balloon, BALLOON_TICKS);
    if (mood.giggles) spectator.AddCommandSWarau(OUTBURST_TICKS);
}

void QueueOutburst(Human& spectator, bool surprised, int ticks) {
    surprised ? spectator.AddCommandSOdoroku(ticks) : spectator.AddCommandSWarau(ticks);
}

bool IsHeadInView(const Human& spectator) {
    const GameForm& screen = *Game().frmGame_;
    return MorvoMath::CheckHitPointRect(spectator.headCenterX_, spectator.headTopY_, screen.camX_, screen.camY_,
                                        GameForm::VIEW_W, GameForm::VIEW_H - PANEL_HEIGHT);
}

// Whether one of the running skills gets the audience talking.
bool RollCrewBoost(const Bangumi& bangumi) {
    for (const Ref<Human>& crew : bangumi.GetSkillHumanList()) {
        const SkillData& skill = *crew->skill_;
        if (skill.GetBonusFrame(crew->GetCharacter()->GetJobLevel()) > 0 && Chance(skill.bonusRatio_) &&
            skill.bonusParam_ == Bangumi::PARAM_WADAI) {
            return true;
        }
    }
    return false;
}

int RollReactionCount(int rise) {
    const bool boosted = RollCrewBoost(*Game().bangumi_);
    if (boosted) rise += rise * 120 < 300 ? 1 + Random(3) : rise * 120 / 100;

    const Map& studio = *Game().mapS_;
    const int stands = 2 * studio.CountBuildings(ChipModel::ID_S_KANRANSEKI_4MASU) +
                       studio.CountBuildings(ChipModel::ID_S_KANRANSEKI_4MASU_M1);
    const int count = std::max(Random(rise % 4 == 0 ? 4 : rise % 4) + rise / 4 + stands, 1);
    return boosted && OneIn(2) ? count + 1 : count;
}

// Takes a random spectator who has been drawn, leaving a gap in the list; null when none is left.
Ref<Human> TakeSpectator(HumanList& audience) {
    const int start = Random(audience.Size());
    for (int i = 0; i < audience.Size(); i++) {
        Ref<Human>& spectator = audience[(start + i) % audience.Size()];
        if (spectator && !spectator->paintInfo_.IsEmpty()) return std::exchange(spectator, nullptr);
    }
    return nullptr;
}

// One wave of reactions through the stands.
struct Reaction {
    const Mood& mood;
    bool surprised;
    bool makesNews;  // each spectator whom the player sees react adds to the topicality
    bool madeNews = false;

    void Reach(Human& spectator) {
        spectator.ClearScript();
        const int afterglow = 20 + Random(20);
        if (!madeNews || OneIn(12)) Exclaim(spectator, mood, PickRandom(mood.balloons), HasRoomForExtras());
        QueueOutburst(spectator, surprised, OUTBURST_TICKS);
        if (makesNews && IsHeadInView(spectator)) {
            spectator.AddCommandSParamUp(Bangumi::PARAM_WADAI, 1);
            madeNews = true;
        }
        QueueOutburst(spectator, surprised, afterglow);
        if (HasRoomForExtras() && OneIn(2)) {
            Game().AddEffectGameAnimation(Game().effect_, RESGAME_EFFECT_TALK, spectator.headCenterX_,
                                          spectator.headTopY_, 0);
        }
    }
};

void ExplainTopicalityOnce() {
    AppData& game = Game();
    if (game.CheckAlreadyEvent(EventData::ID_HAZIMETE_BIJUTSU_SETTI_ATO) &&
        !game.CheckAlreadyEvent(EventData::ID_KANRANSEKI_WADAISEI)) {
        game.ExecEvent(EventData::ID_KANRANSEKI_WADAISEI);
    }
}

}  // namespace

void sim::CheerAtExpo(Human& spectator) {
    const bool surprised = Random(2) == 1;
    const Mood& mood = Murmur();
    Random(20);  // a studio reaction's afterglow, which the expo has no use for
    if (OneIn(12)) {
        const int balloon = PickRandom(mood.balloons);
        Exclaim(spectator, mood, balloon, !Chance(90));
    }
    QueueOutburst(spectator, surprised, OUTBURST_TICKS);
    spectator.AddCommandWait(20 + Random(100), false);
}

void Human::SetKankyakuHannou(int param, int value) {
    if (value < 1) return;
    const int count = RollReactionCount(value);
    const Mood& mood = Murmur();
    ExplainTopicalityOnce();

    HumanList audience =
        Filter(map_->humans_[TYPE_S_CUSTOMER], [](const Human& it) { return it.characterIndex_ != CHARA_ISU; });
    const bool newsworthy = param != -1 && param != Bangumi::PARAM_TYPO && param != Bangumi::PARAM_POINT;
    Reaction reaction{mood, Random(2) == 1, newsworthy && !paintInfo_.IsEmpty() && !ExistScript(SCR_S_PARAMUP)};
    for (int left = std::min(count, audience.Size()); left > 0; left--) {
        if (const Ref<Human> spectator = TakeSpectator(audience)) reaction.Reach(*spectator);
    }
}

}  // namespace quendrast
