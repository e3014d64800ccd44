/*
 * Shows what chosen rules say about the real content once a single text in it is changed. The
 * content is copied and the code only linked, since just the copy is edited. The game data is then
 * built from that root and handed to each rule in turn.
 */
#pragma once

#include "desktop/services/folders.h"
#include "pack/data/english.h"
#include "pack/rules/rules.h"

namespace quendrast::pack {

struct Edit {
    std::string file;
    std::string from;
    std::string to;
};

// What some rules say about the real content after one edit.
inline std::vector<std::string> ComplaintsAfter(const Edit& edit, const std::vector<Rule>& rules) {
    const std::filesystem::path source = QUENDRAST_SOURCE_DIR;
    // A new copy for each call, so edits do not add up.
    const morvo::desktop::TemporaryFolder root;
    std::filesystem::copy(source / "content", root.GetPath() / "content", std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink(source / "src", root.GetPath() / "src");
    const std::filesystem::path path = root.GetPath() / "content" / edit.file;
    std::string text = ReadWholeFile(path);
    // Replaces the first match only. An empty from matches at 0 and changes nothing; one that the
    // file lacks makes replace throw std::out_of_range.
    WriteWholeFile(path, ToBytes(text.replace(text.find(edit.from), edit.from.size(), edit.to)));

    Project project(root.GetPath(), root.GetPath() / "cache");
    const Database database(project);
    const GameData game{database, ReadMapLayouts(project, database), EnglishTexts(project).ListShown()};
    // Kept apart from project.problems, so that only the rules' complaints are returned.
    Problems problems;
    for (const Rule rule : rules) rule(game, problems);
    return problems.GetErrors();
}

}  // namespace quendrast::pack
