// Which body sprite shows a pose. A pose is drawn for four facings, for two, or for only one.
#include <algorithm>

#include "game/state/app_data.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"

namespace quendrast {
namespace {

struct Sprites {
    int first;
    int last;
};

constexpr Sprites FOUR_WAY[] = {
    {RESBODY_STAND_U, RESBODY_SIT_L},
    {RESBODY_S_STAND_WARAU_U, RESBODY_S_SIT_WARAU_L},
    {RESBODY_S_YOROKOBU_U, RESBODY_S_STAND_HANDUP_L},
    {RESBODY_S_SIT_EAT_U, RESBODY_S_SIT_DRINK_L},
    {RESBODY_HEAD_U, RESBODY_HEAD_L},
    {RESBODY_SCHOOL_M_STAND_U, RESBODY_KANKYAKU_SIT_ODOROKU_L},
};

// Pairs whose first sprite serves for up and right.
constexpr Sprites UP_RIGHT_PAIRS[] = {
    {RESBODY_S_CAMERA0_U, RESBODY_S_SYOUMEI0_L},        {RESBODY_S_MIZUYARI_R, RESBODY_S_MIZUYARI_D},
    {RESBODY_S_KANASHIMI_R, RESBODY_S_SIT_MARUBATSU_D}, {RESBODY_S_PC0_U, RESBODY_S_MEIKU0_L},
    {RESBODY_KANKYAKU_ISU_U, RESBODY_KANKYAKU_ISU_L},   {RESBODY_S_MEGAHON1_U, RESBODY_S_MEIKU1_L},
};

// Pairs whose first sprite serves for right alone.
constexpr Sprites RIGHT_PAIRS[] = {
    {RESBODY_S_BOXING1_R, RESBODY_S_BOXING0_D},
    {RESBODY_S_RYOURI0_R, RESBODY_S_RYOURI0_D},
    {RESBODY_Q1_C03_R, RESBODY_Q1_C03_D},
    {RESBODY_S_BOXING1_PUNCH_R, RESBODY_S_BOXING0_GUARD_D},
};

constexpr int HAPPY_TICKS_PER_FRAME = 3;

bool IsAmong(int sprite, std::span<const Sprites> ranges) {
    return std::ranges::any_of(ranges, [&](Sprites range) { return sprite >= range.first && sprite <= range.last; });
}

}  // namespace

int AppData::GetRotateBody(int sebId, int dir) {
    if (IsAmong(sebId, FOUR_WAY)) return sebId + dir;
    if (IsAmong(sebId, UP_RIGHT_PAIRS)) return dir == DIR_UP || dir == DIR_RIGHT ? sebId : sebId + 1;
    if (IsAmong(sebId, RIGHT_PAIRS)) return dir == DIR_RIGHT ? sebId : sebId + 1;
    return sebId;
}

int AppData::GetBodyFrame(int seb, int frame) const {
    if (seb == RESBODY_HAPPY) frame /= HAPPY_TICKS_PER_FRAME;
    const int frames = resBody_->seb[seb]->GetMaxFrame();
    return frames == 0 ? frame : frame % frames;
}

}  // namespace quendrast
