/*
 * Gives the exported sections of a bank their numbers and then paints them. Numbering comes first
 * and on its own: a BankIndex settles which number each sprite and image has, and adds entries for
 * constants that no section defines. A Bank is then built from that index, images before sprites,
 * and finds each sprite sheet an image number that the index leaves free. Frames can be put
 * together again from the finished bank for viewing.
 */
#include "pack/art/bank.h"

#include "pack/art/expression.h"
#include "pack/art/painter.h"

namespace quendrast::pack {
namespace {

const std::string SPRITE_CONSTANTS = "src/game/state/constants/sprites.h";
const std::string POSE_CONSTANTS = "src/game/state/constants/poses.h";

using Entries = std::map<int, BankIndex::Entry>;

// A heading gives a constant, a number and a name, or only a name; the last kind is numbered after all others.
Entries Number(Problems& problems, const std::vector<const Section*>& sections,
               const std::map<std::string, int>& constants, int firstFree) {
    Entries entries;
    std::map<std::string, const Section*> byName;
    std::vector<std::string> unnumbered;
    for (const Section* section : sections) {
        const Statement& heading = section->heading;
        problems.Guard([&] {
            // "12 door" gives number 12 and the name door. Without a number the first word is the
            // name, and its number comes from the constants or, failing that, from the free ones.
            const bool hasNumber = Evaluate(heading.Word(0)).has_value();
            const std::string& name = heading.Word(hasNumber ? 1 : 0);
            // A failed emplace leaves the earlier section in byName, so the message can point to
            // it.
            if (!byName.emplace(name, section).second)
                heading.Fail(name + " is also defined at " + byName[name]->heading.place.ToString());
            if (!hasNumber && !constants.contains(name)) {
                // Such a name is meant as a constant. Without this check a misspelt one would
                // quietly get a free number.
                if (name.starts_with("RES")) heading.Fail(name + " is no constant of this bank");
                return unnumbered.push_back(name);
            }
            const auto [known, isNew] =
                entries.emplace(hasNumber ? heading.Int(0) : constants.at(name), BankIndex::Entry{name, section});
            if (!isNew) heading.Fail("its number is also used at " + known->second.section->heading.place.ToString());
        });
    }
    for (const auto& [name, number] : constants) firstFree = std::max(firstFree, number + 1);
    if (!entries.empty()) firstFree = std::max(firstFree, entries.rbegin()->first + 1);
    // Sorting makes the numbers depend on the names and not on the order of the sections. A new
    // name still shifts those that sort after it.
    std::ranges::sort(unnumbered);
    for (const std::string& name : unnumbered) entries[firstFree++] = {name, byName[name]};
    return entries;
}

}  // namespace

const std::vector<BankKind>& GetBankKinds() {
    // The order matters beyond this list: editions keep their banks in it and are read by
    // position. Being static, the entries can be handed out by reference.
    static const std::vector<BankKind> kinds = {
        {"uif", "uif.dat", "RESUIF_", 0, true},
        {"com", "com.dat", "RESCOM_", 0, true},
        {"num", "num.dat", "RESNUM_", 0, true},
        {"body", "body.dat", "RESBODY_", 306, true},
        {"head", "head.dat", "", 0, true},
        {"game", "game.dat", "RESGAME_", 0, true},
        {"chip", "chip.dat", "RESCHIP_", 5, true},
        {"event", "event.dat", "RESEVENT_", 0, false, true},
        {"award", "award.dat", "RESAWARD_"},
        {"floor", "floor.dat", "RESFLOOR_", 0, false, true},
        {"title", "title.dat", "RESTITLE_"},
        {"system", "system.dat", "", 0, false, false, true},
        {"load", "load.dat"},
        {"banner", "banner.dat", "", 0, false, false, true},
        {"connect", "connect.dat", "", 0, false, false, true},
        {"lineup", "lineup.dat", "", 0, false, false, true},
        {"lineup_layout", "lineup_layout.dat"},
        {"morvolib", "morvolib", "", 0, false, true},
    };
    return kinds;
}

const BankKind& FindBankKind(const std::string& name) {
    const auto kind = std::ranges::find(GetBankKinds(), name, &BankKind::name);
    if (kind == GetBankKinds().end()) throw SourceError({"content/art/" + name}, "is no bank");
    return *kind;
}

bool BankIndex::Entry::Matches(const std::vector<std::string>& parts) const {
    const auto matches = [&](const std::string& part) {
        return name.find(part) != std::string::npos || (section && section->file.ends_with(part));
    };
    return parts.empty() || std::ranges::any_of(parts, matches);
}

BankIndex::BankIndex(Project& project, const Library& library, const BankKind& kind) : kind_(kind) {
    std::map<std::string, int> constants;
    for (const std::string& header : {SPRITE_CONSTANTS, POSE_CONSTANTS}) {
        // A bank without a prefix has no constants. If both headers define a name, merge keeps the
        // value of the first.
        if (!kind.prefix.empty()) constants.merge(project.ReadConstants(header, kind.prefix));
    }
    // These two name pictures of the body bank, not poses.
    std::erase_if(constants, [](const auto& constant) { return constant.first.starts_with("RESBODY_IMG_"); });

    // These point into the library's exports, so the library has to outlive the index.
    std::vector<const Section*> sprites, images;
    for (const Section& section : library.GetExports()) {
        if (section.bank == kind.name) (section.heading.verb == "sprite" ? sprites : images).push_back(&section);
    }
    sprites_ = Number(project.problems, sprites, constants, 0);
    // Images get no constants, so an image whose heading is only a name starting with RES is
    // refused.
    images_ = Number(project.problems, images, {}, kind.firstFreeImage);
    for (const auto& [name, number] : constants) {
        if (sprites_.emplace(number, Entry{name, nullptr}).second) project.problems.AddStandIn(name);
    }
}

std::optional<int> BankIndex::Find(const std::map<int, Entry>& entries, const std::string& name) {
    // A linear search, as the map is ordered by number and not by name.
    const auto found = std::ranges::find(entries, name, [](const auto& entry) { return entry.second.name; });
    return found == entries.end() ? std::nullopt : std::optional(found->first);
}

Bank::Bank(Library& library, const BankIndex& index, const std::vector<std::string>& only) {
    const BankKind& kind = index.GetKind();
    for (const auto& [number, entry] : index.GetImages()) {
        const Statement& heading = entry.section->heading;
        library.GetProblems().Guard([&] {
            // The index of the first word after the name: 1 if the heading starts with the name, 2
            // if a number stands before it.
            const int afterName = heading.Word(0) == entry.name ? 1 : 2;
            const std::string file = kind.namesImages ? entry.name : kind.name + "_" + std::to_string(number);
            images[number] = {file + ".png", Paint(library, BlankFor(heading, afterName), entry.section->body)};
        });
    }

    int freeImage = kind.firstFreeImage;
    for (const auto& [number, entry] : index.GetSprites()) {
        // Skipped sprites use up no sheet number, so a bank built for a few names may number its
        // sheets differently from the whole bank. The images above are painted in any case, since
        // sprites can cut from them.
        if (!entry.Matches(only)) continue;
        Sprite& sprite = sprites[number] = {entry.name};
        sprite.place = entry.section ? entry.section->heading.place : Place{SPRITE_CONSTANTS};
        sprite.animation = entry.section ? Animation::Build(library, *entry.section) : Animation::StandIn();
        // A sprite made only of shapes or of cuts from numbered images has nothing on its sheet
        // and needs no image.
        if (sprite.animation.sheet.IsBlank()) continue;
        while (index.GetImages().contains(freeImage)) freeImage++;
        sprite.sheetNumber = freeImage++;
        images[sprite.sheetNumber] = {kind.name + "_" + std::to_string(sprite.sheetNumber) + ".png",
                                      sprite.animation.sheet};
    }
}

// Throws std::out_of_range for a frame that the sprite does not have.
Picture Bank::Compose(const Sprite& sprite, int frame) const {
    Picture composed;
    for (const Layer& layer : sprite.animation.frames.at(frame)) {
        const auto image = images.find(layer.image == Layer::OWN_SHEET ? sprite.sheetNumber : layer.image);
        // Empty layers and depth markers have negative numbers that no image bears, so they are
        // passed over here. A filled rectangle has no image either, but is drawn in its own
        // colour.
        if (image == images.end() && layer.image != Layer::FILLED_RECT) continue;
        const Rect& source = layer.source;
        for (int y = 0; y < source.Height; y++) {
            for (int x = 0; x < source.Width; x++) {
                Pixel color = layer.color;
                if (image != images.end()) {
                    const Picture& picture = image->second.picture;
                    // The source counts from the picture's top left corner, which need not be at
                    // 0,0. Flipping reads from the far edge: with a width of 8, x 0 takes column
                    // 7.
                    color = picture.At(picture.GetBounds().X + source.X + (layer.flip ? source.Width - 1 - x : x),
                                       picture.GetBounds().Y + source.Y + (layer.flipv ? source.Height - 1 - y : y));
                    // Scales the pixel's alpha by the layer's: 128 under a layer alpha of 128
                    // gives 64.
                    color.a = color.a * layer.color.a / 255;
                }
                composed.Blend(layer.position.X + x, layer.position.Y + y, color);
            }
        }
    }
    return composed;
}

}  // namespace quendrast::pack
