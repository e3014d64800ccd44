/*
 * Lays the art of one bank out on a single sheet, each picture in a labelled cell.
 * MakeContactSheet loads the library for a tongue, paints the matching sprites, and hands pictures
 * to a Page in a fixed order: library pictures asked for by name, then images, then sprite frames.
 * The Page keeps a pen that moves right and down as cells arrive, so the order of the calls is the
 * order on the sheet. Finish comes last and puts paper under the ink.
 */
#include "pack/art/art.h"
#include "pack/art/lettering.h"

namespace quendrast::pack {
namespace {

constexpr int WIDTH = 1500;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 15;
constexpr Pixel PAPER{62, 70, 84, 255};
constexpr Pixel CELL{132, 146, 156, 255};
constexpr Pixel LABEL{255, 255, 255, 255};
constexpr Pixel ORIGIN{255, 0, 80, 255};

// Lays cells out like words on a page.
class Page {
public:
    Page(Library& library, int scale) : library_(library), scale_(scale) {}

    // A red mark shows the origin, where that lies near.
    void Add(const std::string& label, const Picture& picture) {
        const Rect& b = picture.GetBounds();
        const bool originIsNear = Rect(b.X - 24, b.Y - 24, b.Width + 48, b.Height + 48).Contains(0, 0);
        // A blank picture still gets a cell of one pixel, so the division below has a width to
        // work with.
        const Rect area = originIsNear || picture.IsBlank() ? Union(b, {0, 0, 1, 1}) : b;
        // Enlarges by at most the scale asked for, and by less where the cell would not fit: at
        // scale 4, an area 500 wide gets 1500 / 500 = 3.
        const int scale = std::clamp(WIDTH / area.Width, 1, scale_);
        const Picture text = Letter(library_, {}, label, LABEL);
        const int width = std::max(area.Width * scale, text.GetBounds().GetRight());
        // A row starts below the lowest ink so far, so a tall cell never runs into the next row.
        if (pen_.X + width > WIDTH) pen_ = {GAP, ink_.GetBounds().GetBottom() + GAP};

        ink_.Paste(text, pen_.X, pen_.Y);
        const Point origin(pen_.X - area.X * scale, pen_.Y + LABEL_HEIGHT - area.Y * scale);
        for (int y = area.Y * scale; y < area.GetBottom() * scale; y++) {
            for (int x = area.X * scale; x < area.GetRight() * scale; x++) ink_.Set(origin.X + x, origin.Y + y, CELL);
        }
        ink_.Paste(picture.Transformed(scale, scale), origin.X, origin.Y);
        for (int i = 0; originIsNear && i < 4; i++) ink_.Set(origin.X + i % 2 - 1, origin.Y + i / 2 - 1, ORIGIN);
        pen_.X += width + GAP;
    }

    Picture Finish() const {
        Picture sheet(Rect(0, 0, ink_.GetBounds().GetRight() + GAP, ink_.GetBounds().GetBottom() + GAP));
        sheet.ForEachPixel([&](int x, int y, Pixel) { sheet.Set(x, y, PAPER); });
        sheet.Paste(ink_, 0, 0);
        return sheet;
    }

private:
    Library& library_;
    int scale_;
    Picture ink_;
    Point pen_{GAP, GAP};
};

std::string LabelOf(int number, const std::string& name, const BankKind& kind) {
    return std::to_string(number) + " " + name.substr(name.starts_with(kind.prefix) ? kind.prefix.size() : 0);
}

}  // namespace

Picture MakeContactSheet(Project& project, const SheetRequest& request) {
    Library library(project, request.tongue);
    const BankKind& kind = FindBankKind(request.bank);
    const BankIndex index(project, library, kind);
    const Bank bank(library, index, request.names);
    Page page(library, request.scale);

    for (const std::string& name : request.names) {
        if (library.HasPicture(name)) page.Add(name, library.GetPicture({}, name));
    }
    for (const auto& [number, entry] : index.GetImages()) {
        if (entry.Matches(request.names) && bank.images.contains(number))
            page.Add("image " + LabelOf(number, entry.name, kind), bank.images.at(number).picture);
    }
    for (const auto& [number, sprite] : bank.sprites) {
        const auto& frames = sprite.animation.frames;
        for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
            // Shows a frame that repeats an earlier one just once: frames A B A C give the full
            // label, f1 and f3.
            if (std::find(frames.begin(), frame, *frame) != frame) continue;
            const int position = static_cast<int>(frame - frames.begin());
            page.Add(position == 0 ? LabelOf(number, sprite.name, kind) : "f" + std::to_string(position),
                     bank.Compose(sprite, position));
        }
    }
    return page.Finish();
}

}  // namespace quendrast::pack
