#pragma once

#include <toml++/toml.h>

#include "pack/project.h"

namespace quendrast::pack {

// The TOML files below a folder, by name. Those that do not parse are reported and left out.
std::vector<toml::table> ReadTomlFolder(Project& project, const std::string& folder);

Place PlaceOf(const toml::node& node);
[[noreturn]] void Fail(const toml::node& node, const std::string& message);

// A table's entries in the order in which they were written.
std::vector<std::pair<std::string, const toml::node*>> InWrittenOrder(const toml::node& table);

const std::string& AsText(const toml::node& node);
const toml::array& AsList(const toml::node& node);
// Each element of a list, or nothing where the key is absent.
std::vector<const toml::node*> ElementsOf(const toml::node* list);

std::vector<std::string> SplitWords(const std::string& text);
std::optional<int> ParseWhole(std::string_view text);
bool HoldsJapanese(std::string_view utf8);

}  // namespace quendrast::pack
