#pragma once

#include <toml++/toml.h>
#include <optional>
#include <set>

#include "pack/project.h"

namespace quendrast::pack {

// The TOML files below a folder, by name. Those that do not parse are reported and left out.
std::vector<toml::table> ReadTomlFolder(Project& project, const std::string& folder);
// Reports the first TOML file of content/ that does not parse, with its line; true if there is none.
bool EveryTomlFileParses(Project& project);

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

// The placeholders that a text fills in: <0> to <9>, and named ones such as <theme>; every tag of a bare name but <br>.
std::set<std::string> PlaceholdersIn(std::string_view text);
// Fails at `where` if a colour tag of the text is left open or closes nothing.
void CheckColourTags(std::string_view text, const toml::node& where);
// Fails at `english` unless both languages of a text fill in the same placeholders.
void CheckPlaceholders(std::string_view japanese, const toml::node& english);
void CheckPlaceholders(const std::set<std::string>& inJapanese, const std::set<std::string>& inEnglish,
                       const toml::node& english);

}  // namespace quendrast::pack
