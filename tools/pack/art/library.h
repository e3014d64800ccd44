#pragma once

#include "pack/art/expander.h"
#include "pack/art/palette.h"
#include "pack/art/picture.h"

namespace quendrast::pack {

// A heading (`picture`, `model`, `sprite`, `image`, `font`) and the statements under it.
struct Section {
    Statement heading;
    std::vector<Statement> body;
    std::string file;  // the source that asked for it, also through a macro of another
    std::string bank;  // the folder of content/art that it stands in
};

// Everything that the art sources define, in one language. Pictures are painted when they are first asked for.
class Library {
public:
    Library(Project& project, Tongue tongue);

    Problems& GetProblems() { return problems_; }
    const Palette& GetPalette() const { return palette_; }
    // The `sprite` and `image` sections.
    const std::vector<Section>& GetExports() const { return exports_; }

    bool HasPicture(const std::string& name) const { return named_.contains({"picture", name}); }
    const Picture& GetPicture(const Statement& user, const std::string& name);
    // A `model` or a `font`.
    const Section& GetSection(const Statement& user, const std::string& kind, const std::string& name) const;

private:
    void Add(Section section);

    Problems& problems_;
    Palette palette_;
    std::vector<Section> exports_;
    std::map<std::pair<std::string, std::string>, Section> named_;  // by kind and name
    std::map<std::string, Picture> pictures_;
    std::set<std::string> beingPainted_;
};

}  // namespace quendrast::pack
