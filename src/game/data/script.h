#pragma once

#include "game/base.h"
#include "game/data/script_codes.h"

namespace quendrast {

// An action line is {SCR_* code, arguments...}; a condition line is {negate flag, TERM_* code, arguments...}.
using ScriptLine = Array<int>;
using Script = Array<ScriptLine>;

// Scripts are shared and compared by identity: a saved continuation finds its script again by asking who owns it.
// A record's scripts are never null; an empty cell gives a script without lines.
using ScriptRef = Ref<const Script>;

// Where a condition line keeps its code and its first argument.
inline constexpr int TERM_LINE_CODE = 1;
inline constexpr int TERM_LINE_ARGS = 2;

// True for the action codes that put a piece on the studio map, at a given cell or at one that is searched for.
constexpr bool IsBuildAction(int code) {
    return code == SCR_S_BUILD || (code >= SCR_S_BUILD_KABEGAWA && code <= SCR_S_BUILD_KADO_HIDARI);
}

// The first action line with the given code, or null.
Ptr<const ScriptLine> FindAction(const Script& script, int code);

}  // namespace quendrast
