/*
 * Sizes fonts and measures texts in the typeface of the current language. A width request moves to
 * the UI thread and is translated; then a text that may hold markup goes to TextLayout, and any
 * other is measured as one run at the size Localize picks. SetSize turns a size into usedSize_,
 * the scaled pixel height on which the measuring rests. The typeface cache, the shrink lock and
 * the stack of shrink settings are shared by all fonts, so a push without its pop affects every
 * later text.
 */
#include "text/font.h"

#include <algorithm>
#include <vector>

#include "core/config.h"
#include "graphics/application_service.h"
#include "graphics/device.h"
#include "graphics/device_service.h"
#include "graphics/scopes.h"
#include "host/fonts.h"
#include "host/host.h"
#include "text/language.h"
#include "text/layout/measures.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// Indexed by the STYLE_ constants, so the order must match theirs.
constexpr FixedArray STYLE{host::FontStyle::Normal, host::FontStyle::Bold, host::FontStyle::Italic};

constexpr float LOCALIZE_SCALE = 0.83f;
constexpr float ASIA_LOCALIZE_SCALE = 0.98f;
constexpr int SMALLEST_SHRUNK_SIZE = 5;
constexpr int LARGEST_SMALL_SIZE = 9;  // small fonts lose at most one pixel

// Overrides the stack below: while it is set, nothing shrinks.
bool localizeSettingLock = false;
// The last entry is in force; when empty, Config::LOCALIZE_FONT_SCALE decides.
std::vector<bool> localizeSettingStack;

// "zh-CN" tries "Fonts/default-zh-cn", "Fonts/default-zh" and then "Fonts/default".
const host::Typeface* FindTypeface(const String& code) {
    const String lower = scan::ToLower(scan::Trim(code));
    const auto parts = scan::Cut(lower, u'-');
    Array<String> suffixes;
    if (parts.size() >= 2) suffixes.Add(Concat(u"-", parts[0], u"-", parts[1]));
    suffixes.Add(Concat(u"-", parts[0]));
    if (Language::Japanese()) suffixes.Add(u"-ja");
    // The plain name comes last, as the fallback for every language. If that is missing too, the
    // result is null, which stands for the host's built-in typeface.
    suffixes.Add(u"");
    for (const String& suffix : suffixes) {
        if (const auto* found = host::Get().GetFonts().FindTypeface(Concat(u"Fonts/default", suffix))) return found;
    }
    return nullptr;
}

// Every font shares the typeface of the language in force, which is looked up again when the language has changed,
// or the host that holds the typefaces.
const host::Typeface* GetDefaultGUIFont() {
    // These statics have no lock of their own; GetFont reaches them on the UI thread.
    static const host::Typeface* typeface = nullptr;
    static String loadedFor;
    static int loadedFrom = 0;
    String code = Language::GetLanguageCode();
    if (code != loadedFor || host::GetInstallCount() != loadedFrom) {
        typeface = FindTypeface(code);
        // A failed search is remembered as well, so it is not repeated for each text. The code is
        // moved from only after FindTypeface has used it.
        loadedFor = std::move(code);
        loadedFrom = host::GetInstallCount();
        // The cached layouts rest on widths of the former typeface.
        TextLayout::ClearCache();
    }
    return typeface;
}

// A bare "<" is enough to send a text to the layout, whether or not it opens a tag.
bool NeedsLayout(const String& text) { return Graphics::PeekAutoTextLayout() && scan::Contains(text, u'<'); }

}  // namespace

Font::Font() { Init(); }

Font Font::Derive(const Font& font) {
    Font derived;
    derived.face_ = FACE_SYSTEM;
    derived.Set(font);
    return derived;
}

// The font scale and the texture mode are left as they are, so a caller that wants other values
// sets them itself.
void Font::Init() {
    disposed_ = false;
    face_ = FACE_PROPORTIONAL;
    style_ = STYLE_PLAIN;
    SetSize(SIZE_SMALL);
}

void Font::Set(const Font& font) {
    useFontTexture_ = font.useFontTexture_;
    style_ = font.style_;
    // Computes the pixel height again from this font's own scale instead of copying the other's.
    SetSize(font.size_, font.usePreset_);
}

void Font::Draw(Graphics& g, const String& text, float x, float y) const {
    FontScope font(g, *this);
    g.DrawString(text, x, y);
}

void Font::SetSize(int size, bool usePreset) {
    size_ = size;
    usePreset_ = usePreset;
    // Multiplies before the integer division, which cuts the fraction: the medium preset at 150
    // percent gives 24 * 150 / 100 = 36, and 5 pixels give 7.
    usedSize_ = GetUnscaledHeight() * fontScale_ / 100;
}

int Font::GetUnscaledHeight() const { return usePreset_ && HEIGHT.HasIndex(size_) ? HEIGHT[size_] : size_; }

// An unknown style, such as 3 for bold and italic together, becomes plain, which keeps the lookup
// in GetFontStyle within STYLE.
void Font::SetStyle(int style) { style_ = STYLE.HasIndex(style) ? style : STYLE_PLAIN; }

host::FontStyle Font::GetFontStyle() const { return STYLE[style_]; }

void Font::AdjustFontSize(float scaleRatio) {
    UpdateFontScale();
    scale_ = scaleRatio / 100;
}

void Font::UpdateFontScale() {
    // The new scale takes effect only through SetSize, which works out usedSize_ again.
    fontScale_ = requestFontScale_;
    SetSize(size_, usePreset_);
}

// The translation is measured as it stands: translating it again would give a text marked as not to be translated
// the width of its translation.
int Font::StringWidth(const TextFormat& lf, const String& text) const {
    if (!ApplicationService::Get().IsUiThread()) return OnUiThread([&] { return StringWidth(lf, text); });
    const String translated = Language::TranslateText(text);
    if (NeedsLayout(translated)) return StringWidth2(lf, translated);
    return ToWholeWidth(MeasureTranslated(lf, translated));
}

float Font::StringWidthF(const TextFormat& lf, const String& text) const {
    if (!ApplicationService::Get().IsUiThread()) return OnUiThread([&] { return StringWidthF(lf, text); });
    // The flag skips just the translation; markup is still interpreted.
    const String translated = LT_DISABLE_TEXTLAYOUT ? text : Language::TranslateText(text);
    if (NeedsLayout(translated)) return StringWidthF2(lf, translated);
    return MeasureTranslated(lf, translated);
}

float Font::MeasureTranslated(const TextFormat& lf, const String& translated) const {
    // Localize returns a resized copy, so measuring leaves this font's size alone.
    return Localize(lf).MeasureRun(Language::UnicodeToChanakya(translated));
}

int Font::StringWidth2(const TextFormat& lf, const String& text) const { return ToWholeWidth(StringWidthF2(lf, text)); }

float Font::StringWidthF2(const TextFormat& lf, const String& text) const {
    if (disposed_) return 0;
    return OnUiThread([&] { return TextLayout::StringWidthF(lf, *this, text); });
}

int Font::GetMeasuredSize(float ratio) const {
    // The ratio is in percent: 12 pixels at 150 become 18. The 0.001 makes up for float rounding
    // just below a whole number.
    return disposed_ ? 0 : ToInt(ratio * static_cast<float>(usedSize_) / 100 + 0.001f);
}

// Measured at the screen's resolution, since small glyphs do not scale in proportion.
float Font::MeasureRun(StringView text) const {
    if (!ApplicationService::Get().IsUiThread()) return OnUiThread([&] { return MeasureRun(text); });
    // The text is measured at the enlarged size and the width is brought back to logical pixels:
    // at a ratio of 200, a 12 pixel font is measured at 24, and a width of 50 comes back as 25.
    const float ratio = GetScreenScaleRatio();
    const int size = GetMeasuredSize(ratio);
    if (text.empty() || size <= 0) return 0;
    if (useFontTexture_) {
        return DeviceService::Get().GetFontTextureSize(String(text), size * GetFontTextureScale() / 100).Width * 100 /
               ratio;
    }
    // A space counts as wide as a full stop; the screens' layouts are tuned to that.
    String dotted;
    // The view is pointed at the changed copy, so the copy is declared outside this block to
    // outlive it. A text without spaces is not copied.
    if (scan::Contains(text, u' ')) {
        dotted = text;
        std::ranges::replace(dotted, u' ', u'.');
        text = dotted;
    }
    return host::Get().GetFonts().MeasureWidth(text, {GetFont(), size, GetFontStyle()}) * 100 / ratio;
}

float Font::MeasureInkRight(StringView text) const {
    if (!ApplicationService::Get().IsUiThread()) return OnUiThread([&] { return MeasureInkRight(text); });
    const float ratio = GetScreenScaleRatio();
    const int size = GetMeasuredSize(ratio);
    if (text.empty() || size <= 0) return 0;
    if (useFontTexture_) return MeasureRun(text);
    // Spaces are passed on unchanged here, unlike in MeasureRun.
    return host::Get().GetFonts().MeasureInkRight(text, {GetFont(), size, GetFontStyle()}) * 100 / ratio;
}

Font Font::Localize(const TextFormat& lf) const {
    Font font = *this;
    // In Japanese neither branch changes the size: IsNeedLocalizeScale is false there, and a
    // format's size is passed over.
    if (lf.font_ == -1) {
        if (IsNeedLocalizeScale()) font.SetSize(GetLocalizeScale());
    } else if (lf.font_ != size_ && !Language::Japanese()) {
        font.SetSize(lf.font_);
    }
    return font;
}

bool Font::IsNeedLocalizeScale() const {
    // The innermost pushed setting replaces the configured one, in either direction.
    const bool enabled = localizeSettingStack.empty() ? Config::LOCALIZE_FONT_SCALE : localizeSettingStack.back();
    return enabled && !localizeSettingLock && usedSize_ > SMALLEST_SHRUNK_SIZE && !Language::Japanese();
}

int Font::GetLocalizeScale() const {
    const String code = scan::ToLower(Language::GetLanguageCode());
    const bool isAsian = Config::ASIA_FONT_SCALE && (code.starts_with(u"ko") || code.starts_with(u"zh"));
    // The 0.1 lifts results just short of a whole number: 12 pixels at 0.83 are 9.96 and become
    // 10.
    const int size = ToInt((isAsian ? ASIA_LOCALIZE_SCALE : LOCALIZE_SCALE) * static_cast<float>(usedSize_) + 0.1f);
    // For 9 pixels the factor gives less than 8, so the limit of one pixel applies and the size is
    // 8.
    return usedSize_ <= LARGEST_SMALL_SIZE ? std::max(size, usedSize_ - 1) : size;
}

void Font::LockLocalizeSetting() { localizeSettingLock = true; }

void Font::UnlockLocalizeSetting() { localizeSettingLock = false; }

void Font::PushLocalizeSetting(bool scale) { localizeSettingStack.push_back(scale); }

void Font::PopLocalizeSetting() {
    // The stack may have been cleared while a scope was still open, so a pop that finds nothing is
    // ignored.
    if (!localizeSettingStack.empty()) localizeSettingStack.pop_back();
}

void Font::ClearLocalizeSettings() { localizeSettingStack.clear(); }

int Font::GetFontTextureScale() { return Config::ENGINE_EDITOR ? 75 : 100; }

const host::Typeface* Font::GetFont() const {
    // The cached typeface is looked up and replaced on one thread only.
    if (!ApplicationService::Get().IsUiThread()) return OnUiThread([this] { return GetFont(); });
    return FONT_CANCEL ? nullptr : GetDefaultGUIFont();
}

}  // namespace morvo
