// From an image and two rectangles to plain quads: culling, the image clip, flips and block-optimised images.

#include <cmath>

#include "core/profiler.h"
#include "graphics/context/internals.h"
#include "graphics/device_service.h"
#include "graphics/image/piece_tables.h"

namespace morvo {
namespace {

bool Limits(float start, float length) { return !std::isnan(start) && !std::isnan(length); }

// Cuts one axis of a draw to the clip; false when nothing is left. A mirrored draw loses its source's other end.
bool ClipAxis(float clipStart, float clipLength, bool mirrored, float& start, float& length, float& srcStart,
              float& srcLength) {
    if (!Limits(clipStart, clipLength)) return true;
    const float first = std::max(start, clipStart);
    const float last = std::min(start + length, clipStart + clipLength);
    const float srcFirst = (first - start) / length * srcLength + srcStart;
    const float srcKept = (last - start) / length * srcLength + srcStart - srcFirst;
    // Without the margin, a source edge that rounding left just short of a whole number would slip a pixel.
    auto whole = [](float value) { return std::trunc(value + 0.001f); };
    srcStart = mirrored ? whole(2 * srcStart + srcLength - (srcKept + whole(srcFirst))) : whole(srcFirst);
    srcLength = srcKept;
    start = first;
    length = last - first;
    return length > 0 && srcLength > 0;
}

// Cuts one axis of a draw to the part that a piece supplies; `srcStart` then counts from the piece's edge.
void CutToPiece(int pieceStart, int pieceLength, float& start, float& length, float& srcStart, float& srcLength) {
    const float scale = length / srcLength;
    const float before = std::max(pieceStart - srcStart, 0.0f);
    const float after = std::max(srcStart + srcLength - (pieceStart + pieceLength), 0.0f);
    start += before * scale;
    length -= (before + after) * scale;
    srcStart += before - pieceStart;
    srcLength -= before + after;
}

// The pivot is the middle of the source, also when the draw is scaled; the game's mirrored art relies on that.
Matrix FlipMatrix(int flipmode, float swidth, float sheight) {
    if (flipmode > Graphics::FLIP_ROTATE) return Matrix::Rotate(-90, swidth / 2, sheight / 2);
    return Matrix::Scale(flipmode & Graphics::FLIP_HORIZONTAL ? -1 : 1, flipmode & Graphics::FLIP_VERTICAL ? -1 : 1,
                         swidth / 2, sheight / 2);
}

bool Touches(const RectF& area, float x, float y, float width, float height) {
    return x <= area.X + area.Width && area.X <= x + width && y <= area.Y + area.Height && area.Y <= y + height;
}

}  // namespace

void Graphics::ImageCheckUse(const Ref<Image>& image) {
    if (image) image->CheckUse();
}

void Graphics::DrawImage(const Ref<Image>& image, float x, float y) {
    if (!RequireImage(image)) return;
    image->CheckUse();
    if (!image->HasOptimize()) {
        return DrawImage(image, x, y, 0, 0, image->standardWidth_ > 0 ? image->standardWidth_ : image->width_,
                         image->standardHeight_ > 0 ? image->standardHeight_ : image->height_);
    }
    const Ref<const PieceTables> tables = image->optimize_;
    for (int row = 0; row < tables->rows; row++) {
        for (int column = 0; column < tables->columns; column++) {
            const int left = column * tables->blockWidth;
            const int top = row * tables->blockHeight;
            DrawImage(image, x + left, y + top, left, top, tables->blockWidth, tables->blockHeight);
        }
    }
}

void Graphics::_drawImage(const Ref<Image>& image, float dx, float dy, float width, float height, int sx, int sy,
                          float swidth, float sheight) {
    if (!RequireImage(image)) return;
    if (culling_ && !CheckLocalMatrix() && !Touches(*culling_, dx, dy, width, height)) return;
    const auto sample = Profiler::BeginSample(u"DrawImage");
    image->CheckUse();

    Box dst{dx, dy, width, height};
    Box src{static_cast<float>(sx), static_cast<float>(sy), swidth, sheight};
    if (!ApplyImageClip(*image, dst, src)) return;

    std::optional<MatrixScope> flip;
    if (flipmode_ > FLIP_NONE) flip.emplace(*this, FlipMatrix(flipmode_, src.width, src.height));
    if (!image->HasOptimize()) {
        _drawBitmap(image, dst.x, dst.y, dst.width, dst.height, src.x, src.y, src.width, src.height);
    } else if (image->optimize_->IsSpriteForm()) {
        DrawSpritePieces(image, dst, src);
    } else {
        DrawBlockPieces(image, dst, src);
    }
}

bool Graphics::ApplyImageClip(const Image& image, Box& dst, Box& src) {
    const Box& clip = imageClip_;
    if (!Limits(clip.x, clip.width) && !Limits(clip.y, clip.height)) return true;
    // Such an image is found by its exact source rectangle, which a cut would change.
    if (image.HasOptimize() && image.optimize_->IsSpriteForm()) {
        static bool warned = false;
        if (Config::PRINT && !std::exchange(warned, true)) {
            DeviceService::Get().ShowToast(u"sebを使って最適化した画像に ImageClip は使えません。");
        }
        return true;
    }
    return ClipAxis(clip.x, clip.width, flipmode_ & FLIP_HORIZONTAL, dst.x, dst.width, src.x, src.width) &&
           ClipAxis(clip.y, clip.height, flipmode_ & FLIP_VERTICAL, dst.y, dst.height, src.y, src.height);
}

void Graphics::DrawSpritePieces(const Ref<Image>& image, const Box& dst, const Box& src) {
    const Ref<const PieceTables> tables = image->optimize_;
    const auto entry = std::ranges::find_if(tables->sprites, [&](const auto& sprite) {
        return sprite[OPTSEB_U] == src.x && sprite[OPTSEB_V] == src.y && sprite[OPTSEB_W] == src.width &&
               sprite[OPTSEB_H] == src.height;
    });
    if (entry == tables->sprites.end()) return;
    for (const Image::Piece& piece : tables->GetPieces(entry - tables->sprites.begin())) {
        DrawPiece(image, piece, dst, {0, 0, src.width, src.height});
    }
}

// Only the block that holds the source's top left corner is drawn.
void Graphics::DrawBlockPieces(const Ref<Image>& image, const Box& dst, Box src) {
    const Ref<const PieceTables> tables = image->optimize_;
    auto toPixels = [](int pixels, int standard, float& start, float& length) {
        if (standard < 1) return;
        const float factor = static_cast<float>(pixels) / standard;
        start = std::trunc(start * factor);
        length = std::trunc(length * factor);
    };
    toPixels(tables->blockWidth * tables->columns, image->standardWidth_, src.x, src.width);
    toPixels(tables->blockHeight * tables->rows, image->standardHeight_, src.y, src.height);

    const int column = DivOrZero(ToInt(src.x), tables->blockWidth);
    const int row = DivOrZero(ToInt(src.y), tables->blockHeight);
    if (column < 0 || column >= tables->columns || row < 0 || row >= tables->rows) return;
    src.x -= column * tables->blockWidth;
    src.y -= row * tables->blockHeight;
    for (const Image::Piece& piece : tables->GetPieces(column + row * tables->columns)) {
        DrawPiece(image, piece, dst, src);
    }
}

void Graphics::DrawPiece(const Ref<Image>& image, const Image::Piece& piece, const Box& dst, const Box& inBlock) {
    const Ref<Image> source = piece[OPT_REF] == -1 ? image : image->optimize_->GetSource(*image, piece[OPT_REF]);
    if (!source) return;
    Box part = dst;
    Box src = inBlock;
    CutToPiece(piece[OPT_X], piece[OPT_SRCW], part.x, part.width, src.x, src.width);
    CutToPiece(piece[OPT_Y], piece[OPT_SRCH], part.y, part.height, src.y, src.height);
    if (!(src.width > 0 && src.height > 0)) return;

    // Under a local matrix the piece must turn about the whole picture's position, not its own.
    const bool transformed = CheckLocalMatrix();
    MatrixScope offset(*this, Matrix::Translate(part.x - dst.x, part.y - dst.y), transformed);
    const Box& at = transformed ? dst : part;
    _drawBitmap(source, at.x, at.y, part.width, part.height, src.x + piece[OPT_SRCX], src.y + piece[OPT_SRCY],
                src.width, src.height);
}

}  // namespace morvo
