#pragma once

#include "pack/data/database.h"

namespace quendrast::pack {

// What language packs stand on: a number for every text, and the places where it stands in the English data.
class TranslationTemplates {
public:
    // Begins with the framework's own texts.
    TranslationTemplates();

    // `records` are in the order of the table's file.
    void AddTable(const TableSchema& schema, const std::vector<const Record*>& records);
    // A file with a Japanese text and its English on each line.
    void AddDictionary(const std::string& file, const std::map<std::string, std::string>& english);

    void AddTo(Project& project) const;

private:
    struct Text {
        std::string file;
        std::string positions;
        Cell cell;
    };

    void AddFormat(const std::string& file, char lineSeparator);
    void AddText(const std::string& file, int line, int segment, const Cell& cell);
    std::string ToTemplate(Tongue tongue) const;

    std::string formats_;
    std::vector<Text> texts_;
    std::map<std::tuple<std::string, std::string, std::string>, std::size_t> known_;
};

}  // namespace quendrast::pack
