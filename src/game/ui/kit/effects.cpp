// Starting and advancing the effects. Some of them grant their reward as they play, whether they are seen or not.
#include "game/data/people/character.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/ui/kit/effect_records.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"

namespace quendrast {

using namespace effect;

namespace {

// Effects live as rows of ints in lists, and the AddEffect functions write those rows with a frame
// of 0 and a wait. An update pass hands rows to Advance, which counts the wait down, then steps
// the frame and lets Play do what is due. Play also returns the last frame, which tells Advance
// when to drop the row. The rows in objects_ have their own layout without a wait and are stepped
// by UpdateEffect3D, but share RewardProof with the lists. Rewards hang on exact frame numbers, so
// a change in timing can also change what the player gets.
constexpr int DEFAULT_LAST_FRAME = 20;
constexpr int POINT_MAX = 999;

// An effect can outlive the programme that it was started for.
void RaiseParam(AppData& game, int param, int value) {
    // The reward goes to whichever programme is current when the frame comes up. Without one it is
    // dropped, not kept for later.
    if (game.bangumi_) game.bangumi_->ParamUp(param, value, false);
}

// Grants one unit, for proofs in the lists and in objects_ alike. At 998 points the last one is
// still added to the game's own count and starts the point effect.
void RewardProof(AppData& game, int param) {
    if (param == Bangumi::PARAM_POINT && game.GetPoint() < POINT_MAX) {
        game.AddPoint(1);
        game.frmGame_->StartPointEffect();
    } else {
        RaiseParam(game, param, 1);
    }
}

// The studio, or the person in it, may have gone meanwhile.
void MarkSpecialityShown(AppData& game, int chara) {
    // Without a map the conditional gives null, so one test covers both a missing studio and a
    // missing person.
    if (const Ref<Human> human = game.mapS_ ? game.mapS_->SearchHuman(chara) : nullptr) {
        human->effTokuiFrame_ = std::numeric_limits<int>::max();
        human->flag_ |= Human::FLAG_S_CHECK_TOKUI;
    }
}

// Does what is due as an effect leaves `frame`, and returns its last frame. A reward can add to the effect's own list,
// so this works on a copy of the record.
int Play(AppData& game, const Array<int> record, int frame) {
    // The frame is the one before the increment, so 0 is the first step after the wait. Frames go
    // up by one, so a test with == fires once in an effect's life.
    switch (record[EFFP_TYPE]) {
        case EFF_BUILD_BONUS_PARA: {
            // Three combos take 24 frames of counting, so the sound comes at frame 48 and the
            // effect runs 59 frames past the firework sheet's count.
            const int counting = Combo::FRAMES_EACH * record[BuildBonus::COMBOS];
            if (frame == counting + 24) game.PlaySe(RESSOUND_SE_DENKYU_OY);
            return game.resCom_->seb[RESCOM_FIREWORKS]->GetMaxFrame() + counting + 35;
        }
        case EFF_COM_ANIM:
        case EFF_GAME_ANIM:
        // Frames count from 0: a sheet of 12 ends at frame 11. EFF_BUILD can share this case
        // because its sheet and frame count sit in the same places.
        case EFF_BUILD: return record[Animation::FRAMES] - 1;
        case EFF_TOKUI: {
            const Speciality found(game, record);
            const int frames = Speciality::FRAMES_EACH * (found.genre.IsNews() + found.theme.IsNews());
            // The affinities are read afresh at each step, so one that becomes known midway
            // shortens the effect. The >= still catches the end then. Two pieces of news give 72
            // frames and a last frame of 71; none gives -1, which ends the effect on its first
            // step.
            if (frame + 1 >= frames) MarkSpecialityShown(game, record[Speciality::CHARA]);
            return frames - 1;
        }
        case EFF_WADAI_UP:
            if (frame == 19 && record[TopicUp::TOPIC] > 0)
                RaiseParam(game, Bangumi::PARAM_WADAI, record[TopicUp::TOPIC]);
            return 40;
        case EFF_COMBO:
            if (frame == 0) game.PlaySe(RESSOUND_SE_COIN);
            // Lower numbers stay longer. Of 5, number 2 ends at frame 51 and number 5 at frame 27,
            // so numbers that start 8 frames apart leave together.
            return Combo::FRAMES_EACH * (record[Combo::TOTAL] - record[Combo::NUMBER]) + 27;
        case EFF_BUILD_BONUS_PARA3:
            // Other parameters fly without a reward from here.
            if (frame == 0 && record[FlyingIcon::PARAM] == Bangumi::PARAM_STUDIO_NETSU_TMP) {
                RaiseParam(game, Bangumi::PARAM_STUDIO_NETSU_TMP, record[FlyingIcon::VALUE]);
            }
            return record[FlyingIcon::LENGTH] + 40;
        case EFF_PROOF:
            if (frame == Proof::REWARD_FRAME) RewardProof(game, record[Proof::PARAM]);
            return Proof::LAST_FRAME;
        default: return DEFAULT_LAST_FRAME;
    }
}

void Advance(AppData& game, EffectList& effects, int index) {
    if (int& wait = effects[index][EFFP_WAIT]; wait > 0) {
        wait--;
        return;
    }
    // The list is indexed again after the increment, with no reference held while Play may add to
    // it. A last frame of 40 means 41 steps, frame 0 included.
    const int frame = effects[index][EFFP_FRAME]++;
    if (frame >= Play(game, effects[index], frame)) effects.RemoveElementAt(index);
}

}  // namespace

// The ids index the game's tables directly, so they must be valid. job has to stay declared ahead
// of the affinities, which are built from it.
Speciality::Speciality(const AppData& game, const Array<int>& record)
    : job(*game.characters_[record[CHARA]]->GetJob()),
      genre(job, *game.genruData_[record[GENRU]]),
      theme(job, *game.themeData_[record[THEME]]) {}

// ---- Starting ----

void AppData::AddEffectSurplus(int x, int y, int value) { effect_.Add({EFF_SURPLUS, 0, 0, x, y, value}); }

void AppData::AddEffectPoint(int x, int y, int value) { effect_.Add({EFF_POINT, 0, 0, x, y, value}); }

void AppData::AddEffectBuildBonusPara(EffectList& effects, int x, int y, int para, int value, int cmbcnt, int aisyou,
                                      int scale, int xi, int yi, int wait) {
    // The order is the record's layout: para lands at BuildBonus::PARAM, 5, and yi at YI, 11.
    // Change it together with the enum.
    effects.Add({EFF_BUILD_BONUS_PARA, 0, wait, x, y, para, value, cmbcnt, aisyou, scale, xi, yi});
}

void AppData::AddEffectBuildBonusPara3(EffectList& effects, int x1, int y1, int x2, int y2, int param, int value,
                                       int offH, int offLen, int wait) {
    effects.Add({EFF_BUILD_BONUS_PARA3, 0, wait, x1, y1, x2, y2, param, value, offH, offLen});
}

void AppData::AddEffectCombo(EffectList& effects, int x, int y, int num, int totalNum, int wait) {
    effects.Add({EFF_COMBO, 0, wait, x, y, num, totalNum});
}

void AppData::AddEffectBuildBonusTime(EffectList& effects, int x, int y, int index, int wait) {
    effects.Add({EFF_BUILD_BONUS_TIME, 0, wait, x, y, index});
}

void AppData::AddEffectWadaiUP(EffectList& effects, int x, int y, int charaId, int ninki, int wadai, int wait) {
    effects.Add({EFF_WADAI_UP, 0, wait, x, y, charaId, ninki, wadai});
}

void AppData::AddEffectTokui(EffectList& effects, int x, int y, int charaId, int genruId, int themeId, int wait) {
    effects.Add({EFF_TOKUI, 0, wait, x, y, charaId, genruId, themeId});
}

void AppData::AddEffectComAnimation(EffectList& effects, int seb, int cx, int cy, int wait) {
    // The frame count is stored at the start, so the sheet must be loaded by now. This row ends
    // before Animation::SCALE, which must not be read from it.
    effects.Add({EFF_COM_ANIM, 0, wait, seb, resCom_->seb[seb]->GetMaxFrame(), cx, cy});
}

void AppData::AddEffectGameAnimation(EffectList& effects, int seb, int cx, int cy, int wait) {
    AddEffectGameAnimation(effects, seb, cx, cy, 100, wait);
}

void AppData::AddEffectGameAnimation(EffectList& effects, int seb, int cx, int cy, int scale, int wait) {
    effects.Add({EFF_GAME_ANIM, 0, wait, seb, resGame_->seb[seb]->GetMaxFrame(), cx, cy, scale});
}

void AppData::AddEffectBuild(EffectList& effects, int seb, int sx, int sy, int tx, int ty, int depth, int wait) {
    effects.Add({EFF_BUILD, 0, wait, seb, resGame_->seb[seb]->GetMaxFrame(), sx, sy, tx, ty, depth});
}

void AppData::AddEffectProof2(EffectList& effects, int x, int y, int h, int param, int humanid, int wait) {
    // The 0 after the height fills Proof::UNUSED and keeps param at 7.
    effects.Add({EFF_PROOF, 0, wait, x, y, h, 0, param, humanid});
}

void AppData::AddEffectBomb(int x, int y) { objects_.Add({EFF3D_BOMB, x, y, 0, 0}); }

void AppData::AddEffectProof(int x, int y, int h, int param, int humanid) {
    objects_.Add({EFF3D_PROOF, x, y, h, 0, param, humanid});
}

// ---- Advancing ----

void AppData::UpdateEffect(EffectList& effects) {
    // Going backwards, a removal shifts only rows that have already had their step.
    for (int i = effects.Size() - 1; i >= 0; i--) Advance(*this, effects, i);
}

void AppData::UpdateDestructEffect(EffectList& effects) {
    for (int i = effects.Size() - 1; i >= 0; i--) {
        // Everything else in the list keeps its frame and its wait. Run this in place of
        // UpdateEffect, not beside it, or demolitions would go at double speed.
        const bool isDemolition =
            effects[i][EFFP_TYPE] == EFF_GAME_ANIM && effects[i][Animation::SEB] == RESGAME_DESTRUCT;
        if (isDemolition) Advance(*this, effects, i);
    }
}

void AppData::UpdateEffect3D() {
    for (int i = objects_.Size() - 1; i >= 0; i--) {
        const int frame = objects_[i][EFF3DP_FRAME]++;
        const bool isProof = objects_[i][EFF3DP_ID] == EFF3D_PROOF;
        // A bomb's row ends before the argument, so isProof has to be tested first.
        if (isProof && frame == Proof::REWARD_FRAME) RewardProof(*this, objects_[i][EFF3DP_ARG]);
        const int last = isProof ? Proof::LAST_FRAME : resCom_->seb[RESCOM_EFFECT_BOMB]->GetMaxFrame() - 1;
        if (frame >= last) objects_.RemoveElementAt(i);
    }
}

}  // namespace quendrast
