/*
 * Keeps one table of pictographs by key for the whole program, and turns a tag's values into a
 * picture measured and drawn at the font's size. The constructor looks its key up once and holds
 * the entry, so later steps don't touch the table. GetAdvance works while the frame is still the
 * animated marker. GetTop, GetBottom and Draw hand the frame straight to the seb, so Animate comes
 * before them, and they need a picture that Exists.
 */
#include "text/layout/inline_picture.h"

#include "graphics/scopes.h"
#include "graphics/seb.h"
#include "text/language.h"
#include "text/layout/measures.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// Pictographs are drawn for a font of this height.
constexpr float NATURAL_FONT_SIZE = 12;

TextMap<Ref<Pictograph>>& GetPictographList() {
    static TextMap<Ref<Pictograph>> list;
    return list;
}

// The sprite's own opacity, within that of a text that is itself being dimmed.
int GetBlendRatio(const Graphics& g, const Sprite& sprite) {
    const int alpha = Graphics::GetColorElements(sprite.Color).A;
    // A sprite of alpha 128 under a ratio of 100 gets 100 * 128 / 255 = 50.
    return g.renderOperator_ == Graphics::OP_REPL ? std::min(g.renderSrcRatio_ * alpha / 255, 255) : alpha;
}

}  // namespace

Ref<Pictograph> TextLayout::AddPictograph(const String& key, const Ref<Seb>& seb, int frame, int wait, int x, int y,
                                          int margin, int scale, bool enableColor) {
    const Pictograph pictograph(key, seb, frame, wait, x, y, margin, scale, enableColor);
    Ref<Pictograph>& entry = GetPictographList()[key];
    // A known key is overwritten in place, so pictures that already hold the entry see its new
    // margin, scale and transform. The values they copied when built stay.
    if (entry) {
        *entry = pictograph;
    } else {
        entry = MakeRef<Pictograph>(pictograph);
    }
    return entry;
}

Ref<Pictograph> TextLayout::GetPictograph(const String& key) {
    const auto entry = GetPictographList().find(key);
    return entry == GetPictographList().end() ? nullptr : entry->second;
}

// A picture built earlier holds its own Ref and can still be drawn.
void TextLayout::RemovePictograph(const String& key) { GetPictographList().erase(key); }

void TextLayout::ClearPictographs() { GetPictographList().clear(); }

InlinePicture::InlinePicture(const Array<String>& values, const Font& font)
    : pictograph_(TextLayout::GetPictograph(values[0])), unit_(font.GetHeight() / NATURAL_FONT_SIZE) {
    if (!Exists()) return;
    const auto valueOr = [&values](int index, int own) {
        return values.HasIndex(index) ? scan::ToDecimal(values[index]).value_or(own) : own;
    };
    frame_ = values.HasIndex(1) && values[1] == u"∞" ? Pictograph::ANIMATED : valueOr(1, pictograph_->frame_);
    // With 8 frames, 9 becomes 7 and -1 becomes 0. The outer max also gives 0 for a seb without
    // frames.
    if (frame_ != Pictograph::ANIMATED) frame_ = std::max(std::min(frame_, pictograph_->seb_->GetMaxFrame() - 1), 0);
    // At least 1, as Animate divides by it.
    wait_ = std::max(valueOr(2, pictograph_->wait_), 1);
    x_ = valueOr(3, pictograph_->x_);
    y_ = valueOr(4, pictograph_->y_);
}

float InlinePicture::GetAdvance() const {
    if (!Exists()) return 0;
    const Seb& seb = *pictograph_->seb_;
    const Rect box = frame_ == Pictograph::ANIMATED ? seb.GetBRect() : seb.GetBRect(frame_);
    float right = box.GetRight();
    float bottom = box.GetBottom();
    // Maps both in place; under a rotation the right edge depends on the bottom too.
    pictograph_->transform_.MapPoints(right, bottom);
    // Margin 2, x 1 and a right edge of 21 at scale 50 make 12, which a unit of 2 turns into 24.
    const int width = (pictograph_->margin_ + x_ + ToCoveringPixels(right)) * pictograph_->scale_ / 100;
    return ToWholeWidth(unit_ * width);
}

void InlinePicture::Animate(int drawCount) {
    // With a wait of 10 and 4 frames, count 25 shows frame 2 and count 45 wraps to 0. The marker
    // is overwritten, so a second call changes nothing.
    if (frame_ == Pictograph::ANIMATED) frame_ = Mod(drawCount / wait_, pictograph_->seb_->GetMaxFrame());
}

// The letters of the other scripts sit lower on their line.
float InlinePicture::GetOffsetY() const { return unit_ * (y_ + (Language::IsJapaneseStyleCalendar() ? 0 : 1)); }

float InlinePicture::GetTop() const { return GetOffsetY() + unit_ * pictograph_->seb_->GetBRect(frame_).GetTop(); }

float InlinePicture::GetBottom() const {
    return GetOffsetY() + unit_ * pictograph_->seb_->GetBRect(frame_).GetBottom();
}

void InlinePicture::Draw(Graphics& g, float x, float y) const {
    const Pictograph& pictograph = *pictograph_;
    const auto scaled = [&](int size) { return pictograph.scale_ * ToWholeWidth(unit_ * size) / 100; };
    for (const Sprite& sprite : pictograph.seb_->GetSprites(frame_)) {
        if (sprite.TexId < 0) continue;
        const bool blends = sprite.Blend != Sprite::BLEND_NONE;
        const int ratio = GetBlendRatio(g, sprite);
        // For alpha blending the two ratios add up to 255, as 50 and 205.
        RenderModeScope mode(g, sprite.Blend == Sprite::BLEND_SUB ? Graphics::OP_SUB : Graphics::OP_ADD, ratio,
                             sprite.Blend == Sprite::BLEND_ALPHA ? 255 - ratio : 255, blends);
        BlendModeScope tint(g, Graphics::BLEND_LIGHT, g.GetColor(), !blends && pictograph.enableColor_);
        MatrixScope transform(g, pictograph.transform_, !pictograph.transform_.IsIdentity());
        g.DrawScaledImage(pictograph.seb_->GetImage(sprite.TexId), x + unit_ * (x_ + sprite.X),
                          y + GetOffsetY() + unit_ * sprite.Y, scaled(sprite.W), scaled(sprite.H), sprite.U, sprite.V,
                          sprite.W, sprite.H);
    }
}

}  // namespace morvo
