// Frames of an animation at a percentage of their size, transformed or cut to a rectangle.
#include "game/ui/gutil.h"
#include "game/ui/layers.h"

namespace quendrast {
namespace {

// Draws layers of an animation frame at a percentage of their size. The public methods pack
// position, scale, matrices and clip into a `Placement`, pick an image and a source rectangle, and
// end in `DrawLayer`. That draws directly if nothing needs changing; otherwise `DrawTransformed`
// lets one `Axis` per direction cut the source to the clip and then pushes matrices. Those are
// cleared after the layer, so the caller's matrices are pushed anew for the next one.
constexpr int NATURAL_SCALE = 100;

// Where and how large a frame is drawn.
struct Placement {
    float x;
    float y;
    int scale;
    const Vector<Matrix>* matrices;
    // Both this and `matrices` only refer to the caller's objects, so a placement must not outlive
    // the call it is built for.
    const std::optional<Rect>& clip;

    // A matrix list that is empty but not null still counts as a transform, as does a clip larger
    // than the frame.
    bool IsPlain() const { return scale == NATURAL_SCALE && !matrices && !clip; }
};

// One axis of a layer. A clip cuts its source; `Number` is what the cuts are measured in.
template <class Number>
struct Axis {
    int offset;  // of the sprite
    int extent;  // of the sprite, which may be more than `size`
    int source;
    int size;
    bool mirrored;
    Number skipped = 0;  // source pixels cut from the near side

    // False if nothing is left.
    bool Cut(float position, int scale, int clipStart, int clipLength) {
        // With an int `Number` the fraction is lost: 5 pixels at 150 percent give 7, with float
        // 7.5.
        const auto scaled = [scale](Number length) { return length * scale / 100; };
        const auto unscaled = [scale](float length) {
            const float pixels = length * 100 / scale;
            return std::is_integral_v<Number> ? Number(ToInt(pixels)) : Number(pixels);
        };
        const int clipEnd = clipStart + clipLength;
        const float start = position + scaled(offset);
        // Without the test of `scale`, `unscaled` would divide by zero below.
        if (start > clipEnd || scale <= 0) return false;

        // Offset 10, extent and size 40 at 200 percent and position 100 start at 120. A clip from
        // 130 to 150 skips (130 - 120) / 2 = 5 source pixels and drops (200 - 150) / 2 = 25. The
        // 10 left fill the clip's 20 pixels.
        skipped = std::max<Number>(unscaled(clipStart - start), 0);
        const Number dropped = std::max<Number>(unscaled(start + scaled(extent) - clipEnd), 0);
        // In a mirrored layer the far side on screen comes from the start of the source, so the
        // source moves by what was cut there.
        source = ToInt(source + (mirrored ? dropped : skipped));
        size = ToInt(ToInt(size - skipped) - dropped);
        return size >= 1 && start + scaled(skipped) + scaled(size) >= clipStart;
    }
};

// False if the layer lies outside the clip. It ends with no local matrix left, not even the caller's.
template <class Number>
bool DrawTransformed(Graphics& g, const Placement& at, const Ref<Image>& image, const Sprite& sprite,
                     const Rect& source) {
    Axis<Number> across{sprite.X, sprite.W, source.X, source.Width, sprite.ReverseU != 0};
    Axis<Number> down{sprite.Y, sprite.H, source.Y, source.Height, sprite.ReverseV != 0};
    // The cuts are worked out from position and scale alone and can't account for the caller's
    // matrices, so with matrices the layer is drawn uncut.
    if (at.clip && !at.matrices) {
        if (!across.Cut(at.x, at.scale, at.clip->X, at.clip->Width)) return false;
        if (!down.Cut(at.y, at.scale, at.clip->Y, at.clip->Height)) return false;
    }

    const ScopeExit clear([&] { g.ClearLocalMatrix(); });
    if (at.matrices) {
        for (const Matrix& matrix : *at.matrices) g.PushMatrix(matrix);
    }
    // The offset is pushed after the scale because it is in unscaled pixels. In the example in
    // `Cut`, (5 + 10) * 2 = 30 is added to 100, which puts the layer at the clip's edge, 130.
    for (const Matrix& matrix : {Matrix::Translate(at.x, at.y), Matrix::Scale(at.scale / 100.0f, at.scale / 100.0f),
                                 Matrix::Translate(across.skipped + sprite.X, down.skipped + sprite.Y)}) {
        if (!matrix.IsIdentity()) g.PushMatrix(matrix);
    }
    // Mirroring turns about the middle of what the cuts left, so the layer stays in its place.
    g.PushMatrix(Matrix::Scale(across.mirrored ? -1 : 1, down.mirrored ? -1 : 1, across.size / 2.0f, down.size / 2.0f));
    g.DrawImage(image, 0, 0, across.source, down.source, across.size, down.size);
    return true;
}

// A layer that needs no transform is mirrored vertically only if `flipsVertically` is set.
template <class Number = int>
bool DrawLayer(Graphics& g, const Placement& at, const Ref<Image>& image, const Sprite& sprite, const Rect& source,
               bool flipsVertically = false) {
    if (!at.IsPlain()) return DrawTransformed<Number>(g, at, image, sprite, source);
    const FlipScope flipped(g, (sprite.ReverseU ? Graphics::FLIP_HORIZONTAL : 0) |
                                   (sprite.ReverseV && flipsVertically ? Graphics::FLIP_VERTICAL : 0));
    g.DrawImage(image, at.x + sprite.X, at.y + sprite.Y, source.X, source.Y, source.Width, source.Height);
    return true;
}

Rect GetSource(const Sprite& sprite) { return {sprite.U, sprite.V, sprite.W, sprite.H}; }

// `flipimage`, unless null, is the picture mirrored ahead, which is drawn unmirrored.
void DrawMirrorable(Graphics& g, const Placement& at, Sprite sprite, const Ref<Image>& image, const Rect& source,
                    const Ref<Image>& flipimage) {
    const Ref<Image>& shown = flipimage && sprite.ReverseU ? flipimage : image;
    // Both flags go, even if `image` was chosen, so no layer is flipped once a `flipimage` is
    // given. `sprite` is a copy; the caller's flags stay.
    if (flipimage) sprite.ReverseU = sprite.ReverseV = 0;
    // Float keeps the fraction of a cut in the layer's position, where the int default would make
    // it whole.
    DrawLayer<float>(g, at, shown, sprite, source);
}

}  // namespace

void GUtil::DrawSebScale2(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, int scale,
                          const Vector<Matrix>* matrixs, const std::optional<Rect>& clip) {
    const Placement at{x, y, scale, matrixs, clip};
    // The first layer outside the clip ends the frame.
    bool inside = true;
    ForEachImageSprite(*seb, frame, [&](const Sprite& sprite) {
        // Once `inside` is false, `&&` keeps the remaining layers from being drawn.
        inside = inside && DrawLayer(g, at, seb->GetImages()[sprite.TexId], sprite, GetSource(sprite), true);
    });
}

void GUtil::DrawSebLayerScale2(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, int lay, int scale,
                               const Vector<Matrix>* matrixs) {
    const int image = seb->GetSprite(frame, lay).TexId;
    // A negative `TexId` stands for a layer without an image and must not be used as an index.
    if (image >= 0) DrawSebImageScale(g, x, y, seb, seb->GetImages()[image], frame, lay, scale, matrixs, std::nullopt);
}

void GUtil::DrawSebImageScale(Graphics& g, float x, float y, const Ref<Seb>& seb, const Ref<Image>& image, int frame,
                              int layer, int scale, const Vector<Matrix>* matrixs, const std::optional<Rect>& clip) {
    const Sprite sprite = seb->GetSprite(frame, layer);
    DrawLayer(g, {x, y, scale, matrixs, clip}, image, sprite, GetSource(sprite));
}

void GUtil::DrawSpriteImageScale(Graphics& g, float x, float y, const Sprite& sprite, const Ref<Image>& image,
                                 int scale, const std::optional<Rect>& clip) {
    DrawLayer(g, {x, y, scale, nullptr, clip}, image, sprite, GetSource(sprite));
}

void GUtil::DrawSebImageScale(Graphics& g, float x, float y, const Ref<Seb>& seb, const Ref<Image>& image, int frame,
                              int layer, int u, int v, int w, int h, int scale, const Vector<Matrix>* matrixs,
                              const std::optional<Rect>& clip) {
    // The given rectangle replaces only the source; offset, mirroring and the extent used for
    // clipping still come from the sprite.
    DrawLayer(g, {x, y, scale, matrixs, clip}, image, seb->GetSprite(frame, layer), {u, v, w, h});
}

void GUtil::DrawSebImageScale(Graphics& g, float x, float y, const Ref<Seb>& seb, const Ref<Image>& image, int frame,
                              int layer, int u, int v, int w, int h, int scale, const Vector<Matrix>* matrixs,
                              const std::optional<Rect>& clip, const Ref<Image>& flipimage) {
    DrawMirrorable(g, {x, y, scale, matrixs, clip}, seb->GetSprite(frame, layer), image, {u, v, w, h}, flipimage);
}

void GUtil::DrawSpriteImageScale(Graphics& g, float x, float y, const Sprite& sprite, const Ref<Image>& image,
                                 const Rect& source, int scale, const std::optional<Rect>& clip,
                                 const Ref<Image>& flipimage) {
    DrawMirrorable(g, {x, y, scale, nullptr, clip}, sprite, image, source, flipimage);
}

}  // namespace quendrast
