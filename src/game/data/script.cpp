/*
 * Searches a script in order by the first int of its lines.
 */
#include "game/data/script.h"

namespace quendrast {

Ptr<const ScriptLine> FindAction(const Script& script, int code) {
    for (const ScriptLine& line : script) {
        if (line[0] == code) return &line;
    }
    return nullptr;
}

}  // namespace quendrast
