#pragma once

#include "game/base.h"

namespace quendrast {

// The pieces of a studio set without a map: one list for each BUILDINFO_TYPE_*, in the order in which they are drawn.
inline constexpr int BUILDINFO_TYPE_YUKA = 0;  // floors
inline constexpr int BUILDINFO_TYPE_MAT = 1;   // mats and tiered stands
inline constexpr int BUILDINFO_TYPE_WALL = 2;
inline constexpr int BUILDINFO_TYPE_KANRANSEKI = 3;  // stays empty: audience seats are among the other pieces
inline constexpr int BUILDINFO_TYPE_BUILDING = 4;
inline constexpr int BUILDINFO_TYPE_END = 5;

// The fields of an entry, which are those of the script line that builds the piece.
inline constexpr int BUILDINFO_SCRID = 0;  // 0 in an entry recorded from the map
inline constexpr int BUILDINFO_MODELID = 1;
inline constexpr int BUILDINFO_XI = 2;  // the anchor is the piece's bottom-right cell
inline constexpr int BUILDINFO_YI = 3;
inline constexpr int BUILDINFO_FRAME = 4;  // -1 for the model's default
inline constexpr int BUILDINFO_END = 5;

using BuildEntry = Array<int>;
using BuildLists = VList<VList<BuildEntry>>;

// The people of a recorded shoot: one list for each person, with one entry for each of the person's sprite parts.
inline constexpr int HUMANINFO_CHARA = 0;
inline constexpr int HUMANINFO_X = 1;  // in map pixels
inline constexpr int HUMANINFO_Y = 2;
inline constexpr int HUMANINFO_Y2 = 3;
inline constexpr int HUMANINFO_SEB = 4;
inline constexpr int HUMANINFO_FRAME = 5;
inline constexpr int HUMANINFO_FLAG = 6;
inline constexpr int HUMANINFO_BODY = 7;
inline constexpr int HUMANINFO_XI = 8;  // the anchor of the piece that the person uses
inline constexpr int HUMANINFO_YI = 9;
inline constexpr int HUMANINFO_USE_POS = 10;
inline constexpr int HUMANINFO_BOUSHI = 11;  // may be missing
inline constexpr int HUMANINFO_END = 12;

using HumanPart = Array<int>;
using HumanInfo = VList<VList<HumanPart>>;

}  // namespace quendrast
