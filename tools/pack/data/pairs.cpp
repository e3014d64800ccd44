/*
 * Lists the texts of the content with their English, one pair for each text a reader can judge by
 * itself. ListTextPairs compiles a whole Database for the table texts and then adds the pairs of
 * EnglishTexts; DrawTextPairs shuffles that list and cuts it.
 */
#include "pack/data/pairs.h"

#include <random>

#include "pack/data/database.h"
#include "pack/data/english.h"

namespace quendrast::pack {
namespace {

// Any byte with its top bit set counts, which takes in Japanese in UTF-8; a text of just digits
// and signs is no work for a reader.
bool HoldsWords(const std::string& text) {
    return std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c & 0x80; });
}

}  // namespace

std::vector<TextPair> ListTextPairs(Project& project) {
    static const std::set<std::string> TEXT_FORMS = {"text", "texts", "pages", "cells", "scenes"};
    std::vector<TextPair> pairs;
    const Database database(project);
    for (const auto& [name, table] : database.GetTables()) {
        for (const Column& column : table.schema->columns) {
            if (!TEXT_FORMS.contains(column.form)) continue;
            for (const Record& record : table.records) {
                const auto cell = record.cells.find(column.name);
                // A cell that failed to compile is missing and is skipped here.
                if (cell == record.cells.end()) continue;
                const std::string where =
                    record.GetPlace().ToString() + " " + name + "." + record.name + " " + column.name;
                std::vector<std::string> japanese = TextsOf(cell->second.japanese);
                std::vector<std::string> english = TextsOf(cell->second.english);
                // Texts are matched by position, which needs equal counts. If "a|b" faces a single
                // English text, the whole cells become one pair.
                if (japanese.size() != english.size()) {
                    japanese = {cell->second.japanese};
                    english = {cell->second.english};
                }
                for (std::size_t i = 0; i < japanese.size(); i++) {
                    if (HoldsWords(japanese[i])) pairs.push_back({where, japanese[i], english[i]});
                }
            }
        }
    }
    for (TextPair& pair : EnglishTexts(project).ListPairs()) pairs.push_back(std::move(pair));
    return pairs;
}

std::vector<TextPair> DrawTextPairs(Project& project, int count, unsigned seed) {
    std::vector<TextPair> pairs = ListTextPairs(project);
    // The draw depends on the list as well as the seed, so changed content can change the whole
    // selection.
    std::mt19937 random(seed);
    std::shuffle(pairs.begin(), pairs.end(), random);
    // A negative count, or one beyond the list, keeps everything.
    if (count >= 0 && static_cast<std::size_t>(count) < pairs.size()) pairs.resize(static_cast<std::size_t>(count));
    return pairs;
}

}  // namespace quendrast::pack
