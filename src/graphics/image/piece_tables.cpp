/*
 * Reads an option file into PieceTables and answers which pieces make up a cell. The first byte
 * tells the sprite form from the grid form and so decides how the header and each cell are read.
 * The cells then append their pieces to one shared list, and firstPieces marks where each cell
 * begins.
 */
#include "graphics/image/piece_tables.h"

#include "core/io/big_endian.h"
#include "core/io/input_stream.h"
#include "graphics/resource_manager.h"

namespace morvo {
namespace {

constexpr int SPRITE_FORM = 0xFF;  // in place of a block width

int ReadSize(InputStream& stream) { return ReadBigEndian<std::uint8_t>(stream); }

int ReadCount(InputStream& stream) {
    const int count = ReadBigEndian<std::int8_t>(stream);
    if (count < 0) throw IllegalFileException(u"An option file counts more than 127");
    return count;
}

void ReadCell(InputStream& stream, PieceTables& tables) {
    const int count = ReadCount(stream);
    if (tables.IsSpriteForm()) {
        FixedArray<int, OPTSEB_END> sprite;
        for (int& value : sprite) value = ReadSize(stream);
        tables.sprites.Add(sprite);
    }
    for (int i = 0; i < count; i++) {
        Image::Piece piece;
        for (int& value : piece) value = ReadBigEndian<std::int16_t>(stream);
        tables.pieces.Add(piece);
    }
    // One end mark per cell, after the initial 0: cells with 2, 0 and 3 pieces give 0, 2, 2, 5, so
    // the second is empty.
    tables.firstPieces.Add(tables.pieces.Size());
}

}  // namespace

Ref<Image> PieceTables::GetSource(const Image& owner, int number) const {
    if (!packImages) return images.HasIndex(number) ? images[number].lock() : nullptr;
    const Ptr<ResourceManager> pack = owner.GetResource();
    return pack && pack->img.HasIndex(number) ? pack->img[number] : nullptr;
}

// A damaged file leaves the image as it was.
void Image::LoadOptimize(InputStream& stream, const Array<Ref<Image>>& images) {
    const auto tables = MakeRef<PieceTables>();
    // Addresses are compared, not contents: only the pack's own list is looked up afresh at each
    // draw.
    tables->packImages = resource_ && &images == &resource_->img;
    if (!tables->packImages) tables->images = {images.begin(), images.end()};
    int cells = 0;
    // The sprite form leaves blockWidth at -1, by which ReadCell knows it.
    if (const int first = ReadSize(stream); first == SPRITE_FORM) {
        cells = ReadCount(stream);
    } else {
        tables->blockWidth = first;
        tables->blockHeight = ReadSize(stream);
        tables->columns = ReadCount(stream);
        tables->rows = ReadCount(stream);
        cells = tables->columns * tables->rows;
    }
    for (int i = 0; i < cells; i++) ReadCell(stream, *tables);
    optimize_ = tables;
}

void Image::LoadOptimize(const Bytes& data, const Array<Ref<Image>>& images) {
    ByteArrayInputStream stream(data);
    LoadOptimize(stream, images);
}

std::optional<Image::Piece> Image::GetOptimize(int bx, int by, int passIndex) const {
    if (!optimize_) return std::nullopt;
    // With 4 columns, bx = 1 and by = 2 give cell 9. In the sprite form columns is 0, so bx alone
    // is the cell. The cell must exist; only passIndex is checked.
    const auto pieces = optimize_->GetPieces(bx + by * optimize_->columns);
    if (passIndex < 0 || passIndex >= std::ssize(pieces)) return std::nullopt;
    return pieces[passIndex];
}

// Needs loaded tables in the sprite form and a valid index.
FixedArray<int, OPTSEB_END> Image::GetOptimizeSeb(int index) const { return optimize_->sprites[index]; }

}  // namespace morvo
