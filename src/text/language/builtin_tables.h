#pragma once

#include <span>

#include "core/base.h"

namespace morvo {

// The translations that are part of the program. They apply where neither the game's tables nor a pack has a text.

struct BuiltInRow {
    StringView japanese;
    StringView english;
};

struct MultiLangRow {
    // Japanese, English, simplified and traditional Chinese, Korean, Thai; an empty cell falls back to English.
    StringView cells[6];
};

extern const std::span<const BuiltInRow> BUILTIN_TRANSLATE_TABLE;
extern const std::span<const BuiltInRow> BUILTIN_SOFTLABEL_TABLE;
extern const std::span<const MultiLangRow> BUILTIN_MULTI_LANG_TABLE;

}  // namespace morvo
