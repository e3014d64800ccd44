// What a new piece of art earns, as a show: its own bonus, then one step for each piece that it combines with.
#include <cmath>
#include <numbers>

#include "game/data/records.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/script/script_run.h"

namespace quendrast {
namespace {

// In ticks from the moment that the piece is placed. The last two come after the last step of the combination.
constexpr int COMBO_STEP = 8;
constexpr int OWN_BONUS_SHOWN = Building::BUILD_WAIT_LENGTH;
constexpr int FIRST_COMBO_SHOWN = 19;
constexpr int FIRST_PARTNER_FLASHES = 31;
constexpr int BONUS_GRANTED = 35;
constexpr int BONUS_SCATTERED = 39;

constexpr int ABOVE_PIECE = 20;  // in pixels
constexpr int SUITED_SCALE = 125;
constexpr int BIG_COMBO = 3;
// From this many icons on they land in an even ring.
constexpr int RING_ICONS = 6;

bool Suits(Ptr<const SetData> set, Ptr<const ChipModel> model) {
    return set && set->GetAisyou(model) == SetData::AISYOU_YOI;
}

// Art that suits the set combines with every other kind of art that does.
Array<Ptr<ChipModel>> FindPartners(const Map& studio, Ptr<const SetData> set, ChipModel& model, int xi, int yi) {
    Array<Ptr<ChipModel>> partners;
    if (!Suits(set, &model)) return partners;
    for (const Ref<Building>& other : studio.buildings_) {
        const Ptr<ChipModel> kind = other->GetModel();
        if (kind == &model || (other->xi_ == xi && other->yi_ == yi)) continue;
        if (Suits(set, kind) && !partners.Contains(kind)) partners.Add(kind);
    }
    return partners;
}

// The first main parameter that the model raises; a value of 0 if none.
ParamValue GetOwnBonus(const ChipModel& model) {
    for (const int param : Bangumi::MAIN_PARAMS) {
        if (model.GetBonusParam(param) >= 1) return {param, model.GetBonusParam(param)};
    }
    return {};
}

// One piece of the partner's kind flashes, and heats the studio by half of its bonuses.
void ShowComboStep(AppData& game, const ChipModel& partner, int step, int steps) {
    const BuildingList& pieces = game.mapS_->modelTable_[partner.id_];
    Building& piece = *pieces[AppData::SRandom(pieces.Size())];
    if (!piece.IsConstructing()) {
        piece.buildEffectWait_ = FIRST_PARTNER_FLASHES + step * COMBO_STEP;
        piece.buildEffectType_ = BUILD_EFFECT_WHITE;
        piece.buildEffectFrame_ = Building::BUILD_WAIT_LENGTH;
    }
    const Point center = piece.GetCenter();
    const int wait = FIRST_COMBO_SHOWN + step * COMBO_STEP;
    game.AddEffectCombo(game.effectOnScr_, center.X, center.Y - ABOVE_PIECE, step + 1, steps, wait);
    int heat = 0;
    for (const int bonus : partner.bonusParam_) heat += bonus / 2;
    if (heat > 0) game.AddEffectBuildBonusPara3(center, Bangumi::PARAM_STUDIO_NETSU_TMP, heat, 0, wait);
}

void TeachAboutArt(AppData& game, bool suited) {
    if (!game.CheckAlreadyEvent(EventData::ID_HAZIMETE_BIJUTSU_SETTI)) {
        game.ExecEventStudio(EventData::ID_HAZIMETE_BIJUTSU_SETTI);
    } else if (suited && game.CheckAlreadyEvent(EventData::ID_HAZIMETE_BIJUTSU_SETTI_ATO) &&
               !game.CheckAlreadyEvent(EventData::ID_BIJUTSU_SETTO_AISYOU)) {
        game.ExecEventStudio(EventData::ID_BIJUTSU_SETTO_AISYOU);
    }
}

void TeachAboutCombos(AppData& game) {
    if (game.save_->ints[SAVEI_BANGUMI_NUMBER] > 0 && !game.CheckAlreadyEvent(EventData::ID_HAZIMETE_3_COMBO)) {
        game.ExecEvent(EventData::ID_HAZIMETE_3_COMBO);
    }
}

}  // namespace

void AppData::BuildParamUp(int modelId, int xi, int yi, int frame, int /*buildeffect*/, Ptr<SCommandData> scmd) {
    if (!IsStageOnShow(*this) || !scmd || modelId == -1) return;
    const MapChip& cell = *mapS_->GetCell(xi, yi);
    const Ref<Building> piece = cell.GetBuilding();
    if (!piece || scmd->GetJoinCharacter()) return;

    ChipModel& model = *chipModels_[modelId];
    const Point center = model.GetCenter(cell.drawX_, cell.drawY_, frame);
    const Ptr<SetData> set = bangumi_->GetCurrentSetData();
    const bool suited = Suits(set, &model);
    const Array<Ptr<ChipModel>> partners = FindPartners(*mapS_, set, model, xi, yi);
    const int combos = partners.Size();
    const ParamValue bonus = scmd->Check(SCommandData::FLAG_FROM_CHIPMODEL) ? GetOwnBonus(model) : ParamValue();

    if (bonus.value > 0) {
        AddEffectBuildBonusPara(effectOnScr_, center.X, center.Y, bonus.param, bonus.value, combos,
                                suited ? SetData::AISYOU_YOI : SetData::AISYOU_HUTSUU, suited ? SUITED_SCALE : 100, xi,
                                yi, OWN_BONUS_SHOWN);
    }
    for (int step = 0; step < combos; step++) ShowComboStep(*this, *partners[step], step, combos);
    if (combos >= BIG_COMBO) TeachAboutCombos(*this);
    if (bonus.value > 0) {
        AddEffectBuildBonusPara3(center, bonus.param, bonus.value + combos, 0, BONUS_SCATTERED + combos * COMBO_STEP);
        piece->buildBonusParamWait_ = BONUS_GRANTED + combos * COMBO_STEP;
        TeachAboutArt(*this, suited);
        if (set && !model.findSetBonus_.Contains(set->id_)) model.findSetBonus_.Add(set->id_);
    }
    if (scmd->bonusWeek_ > 0) AddEffectBuildBonusTime(effect_, center.X, center.Y - ABOVE_PIECE, 0, OWN_BONUS_SHOWN);
}

// The ring is three times as wide as it is high, to lie on the floor. Each icon flies a little longer than the last.
void AppData::AddEffectBuildBonusPara3(const Point& center, int param, int num, int offlen, int wait) {
    const bool ring = num >= RING_ICONS;
    int degrees = ring ? 0 : SRandom(6) * 30;
    for (int i = 0; i < num; i++) {
        const int radius = ring ? 32 : 16 + SRandom(24);
        const double angle = degrees * std::numbers::pi / 180;
        const int x = ToInt(center.X + std::cos(angle) * radius);
        const int y = ToInt(center.Y + std::sin(angle) * radius / 3);
        AddEffectBuildBonusPara3(effectOnScr_, center.X, center.Y - ABOVE_PIECE, x, y, param, 1, SRandom2(24),
                                 offlen + 2 * i, wait);
        degrees += 360 / num;
    }
}

}  // namespace quendrast
