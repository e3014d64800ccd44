/*
 * Gives the simulation its access to save slots, random draws, easing and table lookups. ReadCurve
 * takes a stretch from FindStretch and passes it to Ease with x counted from the stretch's start.
 */
#include "game/sim/support.h"

#include "core/math/graph.h"

namespace quendrast::sim {

int& SaveInt(int slot) { return Game().save_->ints[slot]; }

int DateCode() { return SaveInt(SAVEI_YEAR) * 1000 + SaveInt(SAVEI_MONTH) * 10 + SaveInt(SAVEI_WEEK); }

int Random(int range) {
    const int draw = AppData::SRandom(range);
    return range == 0 ? 0 : draw;
}

int Ease(int from, int to, int length, int frame, int edging) { return Graph::Easing(from, to, length, frame, edging); }

std::pair<CurvePoint, CurvePoint> FindStretch(std::span<const CurvePoint> curve, int x) {
    // Needs at least two points; an x outside the curve gets the first or last stretch.
    std::size_t end = 1;
    while (end + 1 < curve.size() && x >= curve[end].x) end++;
    return {curve[end - 1], curve[end]};
}

int ReadCurve(std::span<const CurvePoint> curve, int x) {
    const auto [from, to] = FindStretch(curve, x);
    return Ease(from.y, to.y, to.x - from.x, x - from.x);
}

int ReadBands(std::initializer_list<Band> bands, int beyond, int value) {
    for (const Band band : bands) {
        if (value < band.limit) return band.result;
    }
    return beyond;
}

}  // namespace quendrast::sim
