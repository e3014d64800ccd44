#pragma once

#include "game/data/script.h"

namespace morvo {
class ResourceManager;
class Seb;
}  // namespace morvo

namespace quendrast {

class AppData;

// A line of the clear condition of a rank-up goal or an achievement, as something to show to the player.
struct GoalTerm {
    const ScriptLine& line;

    int Code() const { return line[TERM_LINE_CODE]; }
    // Most conditions have only the target. The others first say which kind of thing is meant.
    bool HasKind() const;
    int Kind() const { return line[TERM_LINE_ARGS]; }
    int Target() const { return line[TERM_LINE_ARGS + (HasKind() ? 1 : 0)]; }
    // Where the player stands.
    int Current() const;
};

// How a goal writes its numbers. A rating takes two placeholders, for its whole per cents and its tenths.
enum class GoalNumber { Plain, Grouped, Rating, Grade };
String FormatGoalNumber(int value, GoalNumber style);

struct GoalIcon {
    Ref<ResourceManager> AppData::*bank = nullptr;  // null for no icon
    int seb = 0;
    int frame = 0;

    Ref<Seb> GetSeb() const;
};

// The row of a table of texts that is for this condition code, or null.
template <class Row, int N>
Ptr<const Row> FindGoalRow(const FixedArray<Row, N>& rows, int code) {
    const Row* row = std::ranges::find(rows, code, &Row::code);
    return row == rows.end() ? nullptr : row;
}

// Advice that both kinds of goal give.
inline constexpr const char16_t* HINT_EXPLORE = u"ロケハンやお便りコーナーをクリアしましょう";
inline constexpr const char16_t* HINT_SCOUT = u"ロケハンに行きましょう";
inline constexpr const char16_t* HINT_LETTERS = u"お便りコーナーをクリアしましょう";
inline constexpr const char16_t* HINT_ADVERTISE = u"宣伝広告を実行しましょう";
inline constexpr const char16_t* HINT_QUALITY = u"番組の<pic=icon_para0>おもしろさを中心にすべての品質を高めましょう";

}  // namespace quendrast
