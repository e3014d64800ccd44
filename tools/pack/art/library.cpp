/*
 * Sorts the statements of the art sources into sections and paints pictures from them on demand.
 * The constructor gathers the sections of a file, then Add files them: ramps and letters into the
 * palette, sprites and images into the export list, the rest under kind and name. All of this is
 * done before a picture can be asked for, so a source may use what a later one defines.
 */
#include "pack/art/library.h"

#include "pack/art/painter.h"

namespace quendrast::pack {
namespace {

const std::set<std::string> HEADINGS = {"picture", "model", "sprite", "image", "font", "ramp", "colors"};

// content/art/<bank>/...
std::string BankOf(const std::string& file) { return SplitList(file, '/').at(2); }

}  // namespace

Library::Library(Project& project, Tongue tongue) : problems_(project.problems) {
    for (auto& [file, statements] : ExpandArtSources(project, tongue)) {
        std::vector<Section> sections;
        for (Statement& statement : statements) {
            if (HEADINGS.contains(statement.verb)) {
                sections.push_back({std::move(statement), {}, file, BankOf(file)});
            } else if (sections.empty()) {
                problems_.Add(statement.place, statement.verb + " stands under no picture, model or sprite");
            } else {
                sections.back().body.push_back(std::move(statement));
            }
        }
        for (Section& section : sections) problems_.Guard([&] { Add(std::move(section)); });
    }
}

void Library::Add(Section section) {
    // A copy, because `section` is moved away before the last use of its heading.
    const Statement heading = section.heading;
    if (heading.verb == "ramp") return palette_.AddRamp(heading);
    if (heading.verb == "colors") return palette_.AddLetters(heading);
    if (heading.verb == "sprite" || heading.verb == "image") return exports_.push_back(std::move(section));

    const auto [known, isNew] = named_.try_emplace({heading.verb, heading.Word(0)}, std::move(section));
    if (!isNew) heading.Fail(heading.Word(0) + " is also defined at " + known->second.heading.place.ToString());
}

const Section& Library::GetSection(const Statement& user, const std::string& kind, const std::string& name) const {
    const auto found = named_.find({kind, name});
    if (found == named_.end()) user.Fail("there is no " + kind + " \"" + name + "\"");
    return found->second;
}

const Picture& Library::GetPicture(const Statement& user, const std::string& name) {
    if (const auto painted = pictures_.find(name); painted != pictures_.end()) return painted->second;

    const Section& section = GetSection(user, "picture", name);
    // A picture that contains itself, directly or through others, comes back here while its name
    // is still in the set.
    if (!beingPainted_.insert(name).second) user.Fail(name + " is part of itself");
    const ScopeExit done([&] { beingPainted_.erase(name); });
    // The painting runs before the map gets its entry, so no lookup finds a half-painted picture.
    // Entries of a std::map stay where they are, so references handed out earlier survive the
    // insertion.
    return pictures_[name] = Paint(*this, BlankFor(section.heading, 1), section.body);
}

}  // namespace quendrast::pack
