#pragma once

#include "pack/project.h"

namespace quendrast::pack {

// One text of the content as the game shows it in each language, and where it is written.
struct TextPair {
    std::string where;
    std::string japanese;
    std::string english;
};

// Every text of the tables, a page or an entry of a list at a time, and every text of the code with its English.
std::vector<TextPair> ListTextPairs(Project& project);

// `count` of them drawn at random, the same for the same seed, for a reader to judge.
std::vector<TextPair> DrawTextPairs(Project& project, int count, unsigned seed);

}  // namespace quendrast::pack
