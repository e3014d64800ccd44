/*
 * Plays an animation and gives the sprites, boxes and pixels of its frames after mirroring. Copies
 * share the decoded SebData, while the current frame, mirrors and sprite cache belong to one
 * object. Objects with AutoAnimation enter a linked list through PushThisFrameRender;
 * ThisFrameRenderAnimation advances the listed ones and ResetThisFrameRender empties the list, so
 * they must run in that order. A frame number may carry a flip, which is taken off before SebData
 * sees it and combined with the object's own mirror.
 */
#include "graphics/seb.h"

#include <algorithm>

#include "core/io/input_stream.h"
#include "core/log.h"
#include "graphics/application_service.h"
#include "graphics/graphics.h"
#include "graphics/resource_manager.h"
#include "graphics/seb/seb_data.h"

namespace morvo {
namespace {

FixedArray<int, 4> ToValues(const Rect& box) { return {box.X, box.Y, box.Width, box.Height}; }

}  // namespace

// Making and ending

Seb::Seb(const Bytes& data) { _load(data); }

Seb::Seb(InputStream& stream) { _load(stream); }

// The playing state is not copied. Above all, the copy must not take over isThisFrameRendered_: it
// is not in the rendered list, so its destructor would search past the end.
Seb::Seb(const Seb& seb) : name_(seb.name_), maxFrame_(seb.maxFrame_), data_(seb.data_), resource_(seb.resource_) {}

Seb::~Seb() {
    if (!isThisFrameRendered_) return;
    // Following pointers to links lets the head be removed like any other element. The loop needs
    // no end check because the flag means that this object is in the list.
    Seb** link = &firstRendered_;
    while (*link != this) link = &(*link)->nextRendered_;
    *link = nextRendered_;
}

void Seb::_load(const Bytes& data) {
    ByteArrayInputStream stream(data);
    _load(stream);
}

void Seb::_load(InputStream& stream) {
    // Dispose sets the cache size to 0, so SetCacheSize has to follow a load, not precede it.
    Dispose();
    data_ = MakeRef<SebData>(stream);
    maxFrame_ = data_->GetFrameCount();
}

void Seb::Dispose() {
    // An empty SebData stands in for null, so the lookups can use data_ without a check.
    static const auto NOTHING = MakeRef<const SebData>();
    data_ = NOTHING;
    currentFrame_ = maxFrame_ = 0;
    SetCacheSize(0);
    pixelBoundingRect_.reset();
    depthInfoList_.clear();
}

// Properties

String Seb::ToString() const { return u"[" + name_ + u"] Seb"; }

const Seb::Images& Seb::GetImages() const {
    static const Images NONE;
    return resource_ ? resource_->img : NONE;
}

Ref<Image> Seb::GetImage(int texId) const { return resource_ ? resource_->GetImage(texId) : nullptr; }

const Ref<Image>& Seb::GetImage(const Images& images, int texId) const {
    static const Ref<Image> NONE;
    if (images.HasIndex(texId)) return images[texId];
    // Ids below 0 belong to shapes and markers, which have no image, so only an id past the end is
    // logged.
    if (texId >= 0)
        Log::Info(Concat(name_, u" のテクスチャIDが画像配列の範囲外を指しています。", texId, u"/", images.Size()));
    return NONE;
}

int Seb::GetLayersNum() const { return data_->GetLayerCount(); }

void Seb::Reverse(bool u, bool v) {
    flipU_ = u;
    flipV_ = v;
    // Cached sprites and pixelBoundingRect_ hold mirrored values, so both are dropped and filled
    // again on demand.
    SetCacheSize(cacheSize_);
    pixelBoundingRect_.reset();
}

void Seb::SetCacheSize(int size) {
    cacheSize_ = size;
    cache_.assign(size > 0 ? GetLayersNum() : 0, {});
}

// Playing

void Seb::Frame() {
    if (!AutoAnimation && ApplicationService::Get().IsCommonFramesUpdate() && maxFrame_ > 0) {
        currentFrame_ = (currentFrame_ + 1) % maxFrame_;
    }
}

bool Seb::PushThisFrameRender() {
    // An object drawn twice in a frame is listed once and so advances once. Linking it again would
    // make the list loop.
    if (!AutoAnimation || isThisFrameRendered_) return false;
    const int now = ApplicationService::Get().GetTotalFrames();
    // An animation that missed a frame starts over: last drawn at 100, it goes on at 101 but
    // restarts at 102.
    if (now - std::exchange(lastRenderFrame_, now) > 1) currentFrame_ = 0;
    isThisFrameRendered_ = true;
    nextRendered_ = std::exchange(firstRendered_, this);
    return true;
}

void Seb::ThisFrameRenderAnimation() {
    for (Seb* seb = firstRendered_; seb; seb = seb->nextRendered_) {
        // A listed object may have been disposed since it was drawn; its maxFrame_ is then 0 and
        // cannot be a divisor.
        if (seb->maxFrame_ > 0) seb->currentFrame_ = (seb->currentFrame_ + 1) % seb->maxFrame_;
    }
}

void Seb::ResetThisFrameRender() {
    for (; firstRendered_; firstRendered_ = firstRendered_->nextRendered_) firstRendered_->isThisFrameRendered_ = false;
}

// Sprites

Sprite Seb::FindSprite(int frameNo, int lineNo) const {
    // A flipped frame in an animation that is itself mirrored horizontally comes out unmirrored,
    // as the two cancel.
    return data_->GetSprite(GetRemoveFlipFrame(frameNo), lineNo, flipU_ != IsFlipFrame(frameNo), flipV_);
}

Sprite Seb::GetSprite(int frameNo, int lineNo) const {
    if (lineNo < 0 || lineNo >= std::ssize(cache_)) return FindSprite(frameNo, lineNo);
    auto& recent = cache_[lineNo];
    // Each layer's list runs from the most to the least recently used. The number searched for
    // still has its flip, so a frame and its flipped form are separate entries.
    auto entry = std::ranges::find(recent, frameNo, &CachedSprite::frameNo);
    if (entry == recent.end()) {
        if (std::ssize(recent) == cacheSize_) recent.pop_back();
        entry = recent.insert(recent.end(), {frameNo, FindSprite(frameNo, lineNo)});
    }
    // Moves the entry to the front and shifts those before it back by one: using 8 in {5, 3, 8}
    // gives {8, 5, 3}. The last entry is therefore the one to evict.
    std::rotate(recent.begin(), entry, entry + 1);
    return recent.front().sprite;
}

int Seb::GetTexId(int frameNo, int lineNo) const { return data_->GetTexId(GetRemoveFlipFrame(frameNo), lineNo); }

Array<Sprite> Seb::GetSprites(int frameNo) const {
    Array<Sprite> sprites(GetLayersNum());
    for (int layer = 0; layer < sprites.Size(); layer++) sprites[layer] = GetSprite(frameNo, layer);
    return sprites;
}

Sprite Seb::ConvBufferToSprite(int index, bool flip) const { return data_->GetKey(index, flipU_ != flip, flipV_); }

bool Seb::CheckEmpty(int frame) const {
    return std::ranges::none_of(GetSprites(GetRemoveFlipFrame(frame)), [](const Sprite& sprite) {
        return sprite.IsVisible() && (sprite.W != 0 || sprite.H != 0);
    });
}

int Seb::GetPixel(int frame, int layer, int x, int y) const {
    const Sprite sprite = GetSprite(frame, layer);
    // The layer must show an image, since a shape has none to read; GetTextureColor checks this
    // first. The position counts from the corner of the source rectangle.
    return GetImage(GetImages(), sprite.TexId)->GetARGBPixel(x + sprite.U, y + sprite.V);
}

int Seb::GetTextureColor(int frame, int layer) const {
    return GetSprite(frame, layer).TexId < 0 ? Graphics::BLACK : GetPixel(frame, layer, 0, 0);
}

// Boxes

Rect Seb::Mirror(Rect box, bool flipFrame) const {
    // Stored boxes are unmirrored, so the mirrors are applied here: a box at 3 that is 10 wide
    // moves to -13.
    if (flipU_ != flipFrame) box.X = MirrorStart(box.X, box.Width);
    if (flipV_) box.Y = MirrorStart(box.Y, box.Height);
    return box;
}

Rect Seb::GetBRect() const { return Mirror(data_->GetWholeBox(), false); }

Rect Seb::GetBRect(int frame) const { return Mirror(data_->GetBox(GetRemoveFlipFrame(frame)), IsFlipFrame(frame)); }

Rect Seb::GetBRect(int frame, int layer) const {
    // GetSprite has already mirrored the position, so Mirror must not be applied again.
    const Sprite sprite = GetSprite(frame, layer);
    return {sprite.X, sprite.Y, sprite.W, sprite.H};
}

FixedArray<int, 4> Seb::GetBoundingRect() const { return ToValues(GetBRect()); }

FixedArray<int, 4> Seb::GetBoundingRect(int frame) const { return ToValues(GetBRect(frame)); }

Rect Seb::GetPixelRect(int frame) const {
    const Array<Rect>& boxes = data_->GetPixelBoxes();
    return boxes.IsEmpty() ? GetBRect(frame) : Mirror(boxes[GetRemoveFlipFrame(frame)], IsFlipFrame(frame));
}

Rect Seb::GetPixelRect() const {
    if (!pixelBoundingRect_) {
        BoxUnion whole;
        for (const Rect& box : data_->GetPixelBoxes()) whole.Add(box);
        pixelBoundingRect_ = whole.IsEmpty() ? GetBRect() : Mirror(whole.GetBox(), false);
    }
    return *pixelBoundingRect_;
}

PointF Seb::GetAnchorPosition(float x, float y, int frame, int anchor) const {
    const Rect box = GetBRect(frame);
    // Takes the box's start off, so that the box and not the origin is aligned: with a box
    // starting at -20, x 100 becomes 120.
    if (anchor & Graphics::ANCHORS_HORIZONTAL) x -= box.X;
    if (anchor & Graphics::ANCHORS_VERTICAL) y -= box.Y;
    return Graphics::GetAnchorPositionF(x, y, box.Width, box.Height, anchor);
}

void Seb::SetOffset(float x, float y) {
    offsetX_ = x;
    offsetY_ = y;
}

}  // namespace morvo
