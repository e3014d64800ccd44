// The game's dates as each language writes them.
#pragma once

#include "game/base.h"

namespace quendrast {

// The year and the month as the arguments <0> and <1> of a date's text. Japanese writes both in figures, right-aligned
// to `width` places where dates stand in a column; other languages name the month, and their texts put it first
// ("Aug, Year 1").
String DateArguments(int year, int month, int width = 0);

}  // namespace quendrast
