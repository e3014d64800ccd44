#pragma once

// Shorthands for the simulation's source files. No header includes this one.

#include "game/data/records.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast::sim {

inline AppData& Game() { return AppData::GetInstance(); }

// A slot of the game save.
int& SaveInt(int slot);

// Today as year * 1000 + month * 10 + week.
int DateCode();

// One draw from 0 to range - 1. An empty range gives 0, and still takes its draw.
int Random(int range);
inline bool OneIn(int range) { return Random(range) == 0; }
inline bool Chance(int percent) { return Random(100) < percent; }

template <class List>
auto PickRandom(const List& list) {
    return list[Random(list.Size())];
}

// From `from` at frame 0 to `to` at frame `length`; a straight line unless `edging` bends it.
int Ease(int from, int to, int length, int frame, int edging = 0);

// A curve made of straight stretches, read at x. It is flat before its first and after its last point.
struct CurvePoint {
    int x;
    int y;
};
int ReadCurve(std::span<const CurvePoint> curve, int x);
// The two ends of the stretch that x falls in.
std::pair<CurvePoint, CurvePoint> FindStretch(std::span<const CurvePoint> curve, int x);

// One row of a table that sorts a value into bands: `result` holds for values below `limit`.
struct Band {
    int limit;
    int result;
};
int ReadBands(std::initializer_list<Band> bands, int beyond, int value);

// The rating, per mille, that so many viewers make in an area, and the viewers that a rating takes.
inline int ToRating(std::int64_t viewers, const AreaData& area) {
    return ToInt(viewers * 1000.0f / area.GetTotalZinkou());
}
inline std::int64_t ToViewers(int rating, const AreaData& area) {
    return ToLong(static_cast<float>(rating) * area.GetTotalZinkou() / 1000);
}

// The next value of a counter that runs for ever.
inline int NextWrapping(int counter) { return (counter + 1) % std::numeric_limits<int>::max(); }

template <class T>
int IdOrNone(Ptr<T> record) {
    return record ? record->id_ : -1;
}

// The first element of a list of references that passes a test, or null.
template <class List, class Test>
typename List::value_type FindFirst(const List& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& element) { return test(*element); });
    return found == list.end() ? nullptr : *found;
}

// The elements of a list of references that pass a test.
template <class List, class Test>
VList<typename List::value_type> Filter(const List& list, Test test) {
    VList<typename List::value_type> passed;
    for (const auto& element : list) {
        if (test(*element)) passed.Add(element);
    }
    return passed;
}

}  // namespace quendrast::sim
