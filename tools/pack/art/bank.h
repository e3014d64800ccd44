#pragma once

#include "pack/art/animation.h"

namespace quendrast::pack {

// One of the game's resource packs. Its sources are the folder of its name in content/art.
struct BankKind {
    std::string name;
    std::string asset;       // the file that the game loads
    std::string prefix;      // of the constants that name its sprites
    int firstFreeImage = 0;  // lower image numbers mean something to the drawing code
    bool inAtlas = false;
    bool keepsBytes = false;   // the game lets go of idle pictures, and needs their bytes to bring them back
    bool namesImages = false;  // the game asks for its images by file name, not by number
};

const std::vector<BankKind>& GetBankKinds();

// Which number each sprite and image of a bank has. It paints nothing, so tables can use it to refer to art by name.
class BankIndex {
public:
    struct Entry {
        std::string name;
        Ptr<const Section> section;  // null for a stand-in

        // Whether its name holds one of the parts, or its source file ends in one. No parts match everything.
        bool Matches(const std::vector<std::string>& parts) const;
    };

    BankIndex(Project& project, const Library& library, const BankKind& kind);

    const BankKind& GetKind() const { return kind_; }
    const std::map<int, Entry>& GetSprites() const { return sprites_; }
    const std::map<int, Entry>& GetImages() const { return images_; }
    std::optional<int> FindSprite(const std::string& name) const { return Find(sprites_, name); }
    std::optional<int> FindImage(const std::string& name) const { return Find(images_, name); }

private:
    static std::optional<int> Find(const std::map<int, Entry>& entries, const std::string& name);

    BankKind kind_;
    std::map<int, Entry> sprites_;
    std::map<int, Entry> images_;
};

// A bank, painted.
struct Bank {
    struct Sprite {
        std::string name;
        Place place;
        Animation animation;
        int sheetNumber = Layer::NOTHING;
    };
    struct Image {
        std::string file;  // unique among all banks, since the atlas knows an image by it alone
        Picture picture;
    };

    // With names, it paints only the sprites that match them.
    Bank(Library& library, const BankIndex& index, const std::vector<std::string>& only = {});

    // One frame, as the game draws it.
    Picture Compose(const Sprite& sprite, int frame) const;

    std::map<int, Sprite> sprites;
    std::map<int, Image> images;
};

const BankKind& FindBankKind(const std::string& name);

}  // namespace quendrast::pack
