#pragma once

#include "pack/data/maps.h"

namespace quendrast::pack {

// A Japanese text of the code, where content/english translates it.
struct CodeText {
    std::string japanese;
    Place place;
};

// The compiled content, as the rules see it.
struct GameData {
    const Database& database;
    std::vector<MapLayout> maps;
    std::vector<CodeText> codeTexts;
};

// Something that the game's code expects of its data, beyond the form of each cell.
using Rule = void (*)(const GameData& game, Problems& problems);

// Furniture and routes of the offices, the spots of the studios, and sets that fit their stage.
void CheckMaps(const GameData& game, Problems& problems);
void CheckSets(const GameData& game, Problems& problems);
void CheckPieces(const GameData& game, Problems& problems);

// What scripts may say, what goals, requests and carry-over options need, and that a game can reach every record.
void CheckScripts(const GameData& game, Problems& problems);
void CheckProgress(const GameData& game, Problems& problems);
void CheckReach(const GameData& game, Problems& problems);

// Enough people of each kind, each with what their kind needs; curves that rise; and no divisor of 0.
void CheckPeople(const GameData& game, Problems& problems);
void CheckProgrammes(const GameData& game, Problems& problems);
void CheckBusiness(const GameData& game, Problems& problems);

// Japanese that is typeset as a Japanese reader expects: full-width marks, no half-width spaces in a sentence, one
// width of katakana to a text.
void CheckWords(const GameData& game, Problems& problems);
// Programmes' titles: every word has its kinds, and every genre and theme make titles whose words' kinds go together.
void CheckTitles(const GameData& game, Problems& problems);

inline const std::vector<Rule> RULES = {CheckMaps,       CheckSets,     CheckPieces,  CheckPeople,
                                        CheckProgrammes, CheckBusiness, CheckScripts, CheckProgress,
                                        CheckReach,      CheckWords,    CheckTitles};

}  // namespace quendrast::pack
