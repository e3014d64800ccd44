// The current font, the switch for markup, and the cache of texts rendered as images.

#include <list>

#include "graphics/application_service.h"
#include "graphics/context/internals.h"
#include "graphics/device_service.h"
#include "graphics/text_service.h"

namespace morvo {
namespace {

// This limit is soft: room is made only when the list already holds more than 100 entries, so it
// settles at 101, and it grows further while even the oldest entry was used within the grace
// period.
constexpr int FONT_TEXTURE_LIMIT = 100;
constexpr int FONT_TEXTURE_GRACE = 5;      // frames before an entry may go to make room
constexpr int FONT_TEXTURE_VALIDITY = 40;  // frames

struct FontTexture {
    String Text;
    int Color;
    int Size;
    bool Bold;
    Ref<morvo::Image> Image;
    int LastFrame;

    // An entry found or made in the current frame has age 0.
    int GetAge() const { return ApplicationService::Get().GetTotalFrames() - LastFrame; }
};

// The most recently used first.
std::list<FontTexture>& GetFontTextures() {
    static std::list<FontTexture> textures;
    return textures;
}

// The stack belongs to the thread and not to one Graphics, so contexts on the same thread share
// it.
thread_local StateStack<bool> autoTextLayoutStack;

}  // namespace

void Graphics::SetFont(const Font& font) { text_->SetFont(font, scale_); }

const Font& Graphics::GetFont() const { return text_->GetFont(); }

void Graphics::PushFont() { text_->PushFont(); }

void Graphics::PushFont(const Font& font) {
    PushFont();
    SetFont(font);
}

void Graphics::PushFont(int fontSize) { text_->PushFont(fontSize, scale_); }

void Graphics::PopFont() { text_->PopFont(scale_); }

void Graphics::PushAutoTextLayout(bool enable) { autoTextLayoutStack.Push(enable); }

// With nothing pushed, both this and the peek answer with autoTextLayout_.
bool Graphics::PopAutoTextLayout() { return autoTextLayoutStack.Pop().value_or(autoTextLayout_); }

bool Graphics::PeekAutoTextLayout() {
    const auto top = autoTextLayoutStack.Top();
    return top ? *top : autoTextLayout_;
}

void Graphics::ClearAutoTextLayouts() { autoTextLayoutStack.Clear(); }

// Font textures

void Graphics::PushFontTexture(bool use) { text_->PushFontTexture(use); }

void Graphics::PopFontTexture() { text_->PopFontTexture(); }

Ref<Image> Graphics::GetFontTexture(const String& text) { return FindFontTexture(text, false); }

Ref<Image> Graphics::GetFontTextureBold(const String& text) { return FindFontTexture(text, true); }

// The images are opaque, so that one serves every opacity.
Ref<Image> Graphics::FindFontTexture(const String& text, bool bold) {
    // The percentage is cut to a whole size: 15 at a scale of 150 gives 22. As the size is part of
    // the key, each resulting size has its own image.
    const int size = labelSize_ * text_->GetFontTextureScale() / 100;
    const int color = ColorToRgb(GetTextColor());
    auto& textures = GetFontTextures();
    const auto found = std::ranges::find_if(textures, [&](const FontTexture& entry) {
        return entry.Bold == bold && entry.Size == size && entry.Color == color && entry.Text == text;
    });
    if (found != textures.end()) {
        found->LastFrame = ApplicationService::Get().GetTotalFrames();
        // Moving the entry to the front keeps the list ordered by last use, which both removals
        // rely on when they look only at the back. Splicing relinks the node without copying it.
        textures.splice(textures.begin(), textures, found);
        return found->Image;
    }

    // At most one entry goes per miss. Its image is disposed of even if a caller still holds a Ref
    // to it, so ask for the image again rather than keep it.
    if (std::ssize(textures) > FONT_TEXTURE_LIMIT && textures.back().GetAge() > FONT_TEXTURE_GRACE) {
        textures.back().Image->Dispose();
        textures.pop_back();
    }
    const int outline = ToInt(outlineWidth_ * scale_ / 100);
    const Ref<Image> image = bold ? DeviceService::Get().MakeFontTexture(text, color, size, outline, outlineQuality_)
                                  : DeviceService::Get().MakeFontTexture(text, color, size, 0, 0);
    // A failure is not cached, so the next call for the same text tries again.
    if (!image) return nullptr;
    static std::once_flag subscribed;
    // The cache is shared by all contexts, so the cleanup is registered just once.
    std::call_once(subscribed, [] { UpdateEvent().Add(&RemoveExpiredFontTextures); });
    textures.push_front({text, color, size, bold, image, ApplicationService::Get().GetTotalFrames()});
    return image;
}

void Graphics::RemoveExpiredFontTextures() {
    auto& textures = GetFontTextures();
    // The oldest is at the back, so the loop can stop at the first entry that is young enough.
    // With ages 3, 12, 41 and 60 from the front, it removes 60 and 41.
    while (!textures.empty() && textures.back().GetAge() > FONT_TEXTURE_VALIDITY) {
        textures.back().Image->Dispose();
        textures.pop_back();
    }
}

void Graphics::DrawFontTexture(const String& text, float x, float y) {
    const Ref<Image> image = FindFontTexture(text, FontTextureBold_);
    if (!image) return;
    const int alpha = ToInt(GetTextColor().a * 255);
    AlphaScope translucent(*this, alpha, alpha < 255);
    // The bold image is made with an outline, so it is drawn further up and left by that width.
    const float margin = FontTextureBold_ ? outlineWidth_ : 0;
    // The image is measured in target pixels, and dividing by the scale turns that into drawing
    // units: 30 pixels at a scale of 150 are 20 units.
    DrawScaledImage(image, x - margin, y - margin, image->width_ * 100 / scale_, image->height_ * 100 / scale_, 0, 0,
                    image->width_, image->height_);
}

}  // namespace morvo
