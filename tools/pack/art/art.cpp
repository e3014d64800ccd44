/*
 * Paints every bank in Japanese and English and packs the results as assets. Each bank becomes an
 * archive with the Japanese files at its root and only the differing English ones in a folder of
 * their own. Along the way, pictures that are the same in both languages are collected from the
 * banks that allow it, and after the last bank they go together onto the atlas page.
 */
#include "pack/art/art.h"

#include <future>

#include "core/config.h"
#include "storage/codecs.h"

namespace quendrast::pack {
namespace {

constexpr int ATLAS_SIDE = 2048;
const std::string ATLAS_NAME = "atlas/ImageAtlas0";

// What the game would otherwise find out by reading the pixels.
int AlphaTypeOf(const Picture& picture) {
    bool clear = false, partial = false, opaque = false;
    picture.ForEachPixel([&](int, int, Pixel p) { (p.a == 0 ? clear : p.a == 255 ? opaque : partial) = true; });
    return partial ? (opaque ? 3 : 2) : clear ? 1 : 0;
}

// One page for the pictures of most frames, so that the game seldom changes textures. Where they do not all fit, the
// tallest stay outside: those are floors and walls, of which a frame shows few.
void AddAtlas(Project& project, std::vector<Bank::Image> images) {
    // Shortest first, so that pop_back below removes the tallest.
    std::ranges::stable_sort(images, {}, [](const Bank::Image& image) { return image.picture.GetBounds().Height; });
    std::vector<Rect> boxes;
    for (const Bank::Image& image : images) boxes.push_back(image.picture.GetBounds());
    std::vector<Point> spots = PackInRows(boxes, ATLAS_SIDE, ATLAS_SIDE);
    // A null point means that a box found no room. One box is dropped and the rest are packed anew
    // until all fit, so spots may end up shorter than images, and the loop below must run over
    // spots.
    while (std::ranges::any_of(spots, [](const Point& spot) { return !spot; })) {
        boxes.pop_back();
        spots = PackInRows(boxes, ATLAS_SIDE, ATLAS_SIDE);
    }

    Picture page(Rect(0, 0, ATLAS_SIDE, ATLAS_SIDE));
    std::string regions;
    int count = 0, bottom = 0;
    for (std::size_t i = 0; i < spots.size(); i++) {
        // Blank pictures get no region and are not counted, because the count must match the lines
        // that follow it.
        if (images[i].picture.IsBlank()) continue;
        page.Paste(images[i].picture, spots[i].X - boxes[i].X, spots[i].Y - boxes[i].Y);
        regions += "\n" + images[i].file;
        for (const int number :
             {spots[i].X, spots[i].Y, boxes[i].Width, boxes[i].Height, AlphaTypeOf(images[i].picture)}) {
            regions += "," + std::to_string(number);
        }
        bottom = std::max(bottom, spots[i].Y + boxes[i].Height + 1);
        count++;
    }

    // The text holds the side of the page, a line for each column with the same bottom, the number
    // of regions, and then a line for each: file, x, y, width, height and alpha type.
    std::string hint = std::to_string(ATLAS_SIDE);
    for (int x = 0; x < ATLAS_SIDE; x++) hint += "\n" + std::to_string(x) + "," + std::to_string(bottom);
    project.AddAsset(ATLAS_NAME + ".txt", ToBytes(hint + "\n" + std::to_string(count) + regions));
    project.AddAsset(ATLAS_NAME + ".png", page.ToPng());
}

void AddLine(std::string& list, int number, const std::string& entry) {
    list += (list.empty() ? "" : "\n") + std::to_string(number) + "\t" + entry;
}

// The lists and animations of one language; the pictures are added apart.
FileSet ListsAndAnimations(Problems& problems, const BankKind& kind, const Bank& bank) {
    FileSet files;
    std::string images, animations;
    for (const auto& [number, image] : bank.images)
        AddLine(images, number, image.file + (kind.keepsBytes ? ",bin" : ""));
    for (const auto& [number, sprite] : bank.sprites) {
        const std::string file = std::to_string(number) + ".seb";
        AddLine(animations, number, file);
        // A sprite that passes the format's limits throws here; its line is in the list by then,
        // but no file is stored for it.
        problems.Guard([&] { files[file] = sprite.animation.Encode(sprite.sheetNumber, sprite.place); });
    }
    if (!images.empty()) files["img.inf"] = ToBytes(images);
    if (!animations.empty()) files["seb.inf"] = ToBytes(animations);
    return files;
}

// Whatever differs in English goes under the English folder, and stays out of the atlas.
Bytes MakeBankArchive(Project& project, const BankKind& kind, const Bank& japanese, const Bank& english,
                      std::vector<Bank::Image>& atlas) {
    FileSet files = ListsAndAnimations(project.problems, kind, japanese);
    for (const std::string& text : project.ListFiles("content/art/" + kind.name, ".txt")) {
        files[std::filesystem::path(text).filename()] = ToBytes(project.ReadText(text));
    }
    for (const std::string& table : project.ListFiles("content/art/" + kind.name, ".tsv")) {
        std::string text = project.ReadText(table);
        // Strips all newlines at the end. For a text of nothing else, npos + 1 wraps to 0 and
        // everything is erased.
        text.erase(text.find_last_not_of('\n') + 1);
        files[std::filesystem::path(table).stem().string() + ".bin"] = Compressor::Compress(ToBytes(text));
    }
    for (auto& [name, content] : ListsAndAnimations(project.problems, kind, english)) {
        // Compared by name and content with what is already there, so an English list or animation
        // equal to the Japanese one is not stored twice.
        if (!files.contains(name) || files[name] != content) files[ENGLISH_FOLDER + name] = std::move(content);
    }
    // Japanese pictures are stored here even if they also go into the atlas.
    for (const auto& [number, image] : japanese.images) files[image.file] = image.picture.ToPng();
    for (const auto& [number, image] : english.images) {
        // Pictures are paired by number, so an English one without a Japanese partner counts as
        // different.
        if (!japanese.images.contains(number) || !japanese.images.at(number).picture.HasSamePixels(image.picture)) {
            files[ENGLISH_FOLDER + image.file] = image.picture.ToPng();
        } else if (kind.inAtlas) {
            atlas.push_back(image);
        }
    }
    return MakeArchive(files);
}

struct Edition {
    std::vector<Bank> banks;
    Picture icon;
};

Edition PaintEdition(Project& project, Tongue tongue) {
    Library library(project, tongue);
    // Only checks the names: a section with an unknown bank would match no kind below and be left
    // out without a word.
    for (const Section& section : library.GetExports()) project.problems.Guard([&] { FindBankKind(section.bank); });
    Edition edition;
    for (const BankKind& kind : GetBankKinds()) edition.banks.emplace_back(library, BankIndex(project, library, kind));
    if (library.HasPicture("window_icon")) edition.icon = library.GetPicture({}, "window_icon");
    return edition;
}

}  // namespace

void CompileArt(Project& project) {
    Config::LOG_COMPRESS = false;  // the timing needs a host, and this tool runs without one
    // The English edition paints on its own thread and with its own Project, so the two do not
    // write to one list of problems. The future is declared after it, so that on an early exit its
    // destructor waits for the thread before this object goes.
    Project second(project.GetRoot(), project.GetCache());
    auto paintingEnglish = std::async(std::launch::async, PaintEdition, std::ref(second), Tongue::English);
    const Edition japanese = PaintEdition(project, Tongue::Japanese);
    // Waits for the thread and rethrows what it threw. Only then may its problems be read.
    const Edition english = paintingEnglish.get();
    project.problems.AddAll(second.problems);

    std::vector<Bank::Image> atlas;
    // Both editions hold their banks in the order of GetBankKinds, which is what makes one index
    // serve for all three.
    for (std::size_t i = 0; i < GetBankKinds().size(); i++) {
        const BankKind& kind = GetBankKinds()[i];
        project.AddAsset(kind.asset, MakeBankArchive(project, kind, japanese.banks[i], english.banks[i], atlas));
    }
    AddAtlas(project, std::move(atlas));
    if (!japanese.icon.IsBlank()) project.AddFile("icon.png", japanese.icon.ToPng());
}

}  // namespace quendrast::pack
