// A layout's settings and text, the shrink that makes the text fit, and the typewriter.

#include "text/text_layout.h"

#include "core/config.h"
#include "core/jsystem.h"
#include "core/text/string_util.h"
#include "graphics/application_service.h"
#include "graphics/graphics.h"
#include "text/language.h"
#include "text/layout/measures.h"
#include "text/scan.h"

namespace morvo {
namespace {

// The typewriter counts in thousandths of a step. At the default speed a step takes TICK_MS.
constexpr int STEP = 1000;
// One whole step for each TICK_MS: 1000 * 50 / 50 = 1000 thousandths.
constexpr int DEFAULT_SPEED = 1000;
constexpr int TICK_MS = 50;

// One table serves all layouts, so a word set through one of them also changes the text that the
// others are given later.
Array<std::pair<String, String>>& GetReplaceTable() {
    static Array<std::pair<String, String>> table;
    return table;
}

// Gives every page lines of its own, and drops the empty pages.
String SeparatePages(const String& text) {
    if (!scan::Contains(text, u"<ff>") && !scan::Contains(text, u"<FF>")) return text;
    String joined;
    for (const String& page :
         StringUtil::Split(scan::ReplaceAll(text, u"<FF>", u"<ff>"), u"<ff>", false, true, false)) {
        if (!joined.empty()) {
            // The breaks go in only where the page has none of its own: "A<ff>B" becomes
            // "A<br><ff><br>B", while a page that already ends in a break gets no second one.
            if (!scan::EndsWithIgnoreCase(joined, u"<br>") && !joined.ends_with(u'\n')) joined += u"<br>";
            joined += u"<ff>";
            if (!scan::StartsWithIgnoreCase(page, u"<br>") && !page.starts_with(u'\n')) joined += u"<br>";
        }
        joined += page;
    }
    return joined;
}

Font Pinned(Font font) {
    font.SetSize(font.GetHeight(), /*usePreset=*/false);
    return font;
}

}  // namespace

// Unless told otherwise, a layout shrinks its text to fit in languages other than Japanese.
TextLayout::TextLayout() : TextLayout(!Language::Japanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable)
    : autoScale_(autoScale), localizeFontEnable_(localizeFontEnable) {
    Init();
}

void TextLayout::Init() {
    SetFont(Font());
    SetSize(UNBOUNDED, UNBOUNDED);
    Reset();
    color_ = Graphics::BLACK;
    text_.clear();
    speed_ = DEFAULT_SPEED;
    anchor_ = Graphics::ANCHOR_DEFAULT;
    textWidth_ = 0;
    multiLine_ = true;
    lineSpace_ = Graphics::GetLineSpace();
    scaleRatio_ = GetScreenScaleRatio();
}

void TextLayout::Dispose() {
    textBlocks_ = {};
    text_.clear();
    // With no length left, IsEnd holds until another text is stored.
    length_ = 0;
}

void TextLayout::SetSize(float w, float h) {
    width_ = w;
    height_ = h;
}

void TextLayout::AdjustSize() {
    const int step = GetLineStep();
    // The last line needs no space below it, so one is added before the division and taken off
    // afterwards. With a step of 20 and a space of 4, a height of 70 holds 74 / 20 = 3 lines and
    // becomes 56.
    height_ = step * ToInt((height_ + lineSpace_) / step) - lineSpace_;
}

void TextLayout::SetFontSize(int size) {
    // Clearing the flag makes StoreText pin the new size at the next multi-line text.
    adjustFontSize_ = false;
    font_.SetSize(size);
}

void TextLayout::SetFont(const Font& font) {
    adjustFontSize_ = false;
    font_ = Font::Derive(font);
}

void TextLayout::SetTextCheckSize(int size) {
    if (Config::DEBUG) textCheckSize_ = size;
}

String TextLayout::Replace(const String& text, const String& args) {
    String result = args.empty() ? text : StringUtil::Replace(text, args);
    // Entries apply in the order they were added, each to the result of the one before, so a
    // replacement, or an inserted argument, can itself be replaced by a later entry.
    for (const auto& [from, to] : GetReplaceTable()) result = scan::ReplaceAll(result, from, to);
    return result;
}

void TextLayout::SetReplaceWord(const String& from, const String& to) {
    auto& table = GetReplaceTable();
    const auto entry = std::ranges::find(table, from, &std::pair<String, String>::first);
    if (entry == table.end()) {
        table.Add({from, to});
    } else {
        // Updating in place keeps the word's turn in the order that Replace follows.
        entry->second = to;
    }
}

void TextLayout::SetText(const String& text) { StoreText(Replace(text)); }

void TextLayout::StoreText(const String& text) {
    text_ = SeparatePages(Language::TranslateConsoleText(text).value_or(text));
    pos_ = 0;
    beginTime_ = 0;
    timeOffset_ = 0;
    font_.UpdateFontScale();
    // Pins once for each font or size that is set. A single-line layout leaves the flag alone, so
    // switching to several lines later still pins.
    if (multiLine_ && !std::exchange(adjustFontSize_, true)) font_ = Pinned(font_);
    requestFontSize_ = -1;
    LayOutToFit();
}

// The shrunk size lives only in the blocks, so the next text starts from the requested size again.
void TextLayout::LayOutToFit() {
    ScopedValue requested(font_, font_);
    MakeTextBlocks();
    if (autoScale_ && height_ > 0) {
        // Goes down one size at a time and lays out again each time, since a smaller font can
        // change the line breaks. It ends at size 1 even if the text still overflows.
        for (int size = font_.GetUnscaledHeight() - 1; size >= 1 && Overflows(); size--) {
            font_.SetSize(size, /*usePreset=*/false);
            MakeTextBlocks();
        }
        // Text may still be taller than the box, by the pixel that Overflows tolerates or because
        // size 1 was not enough, and the box then grows to hold it.
        if (multiLine_) height_ = std::max<float>(height_, GetHeight());
    }
    // Counted after the shrinking, from the final blocks, as the typewriter's end depends on it.
    length_ = 0;
    for (const TextBlock& block : textBlocks_) length_ += block.GetSteps();
}

bool TextLayout::Overflows() const {
    // Several lines are judged by height with a pixel to spare: a box of 40 accepts 41 but not 42.
    // A single line is judged by width, and a width of 0 or less sets no limit.
    return multiLine_ ? height_ + 1 < GetHeight() : width_ > 0 && width_ < textWidth_;
}

Font TextLayout::GetLayoutFont(const Font& font) const { return localizeFontEnable_ ? font.Localize({}) : font; }

int TextLayout::GetHeight() const {
    float bottom = 0;
    for (const TextBlock& block : textBlocks_) {
        if (!block.text_.empty()) bottom = std::max(bottom, block.y_ + block.font_.GetHeight());
    }
    return ToCoveringPixels(bottom);
}

int TextLayout::GetLineHeight() const {
    if (!textBlocks_.IsEmpty()) return GetRenderingFontSize();
    // Before there are blocks, this works out the font that StoreText would lay out with,
    // including a pinning still to come.
    return GetLayoutFont(multiLine_ && !adjustFontSize_ ? Pinned(font_) : font_).GetHeight();
}

int TextLayout::GetTextWidth() const { return ToCoveringPixels(textWidth_); }

int TextLayout::GetRenderingFontSize() const { return textBlocks_.IsEmpty() ? -1 : textBlocks_[0].font_.GetHeight(); }

int TextLayout::GetRenderingRequestFontSize() const { return textBlocks_.IsEmpty() ? -1 : requestFontSize_; }

// Other languages run half as fast again: 1000 becomes 1500.
void TextLayout::SetSpeed(int speed) { speed_ = Language::Japanese() ? speed : speed * 3 / 2; }

int TextLayout::RevealedAfter(std::int64_t elapsed) const {
    // At speed 1500, 100 ms give 3000, or three steps. The clamp keeps a clock that was set back
    // at 0 and a long wait at the text's end.
    return static_cast<int>(std::clamp<std::int64_t>(speed_ * elapsed / TICK_MS, 0, length_ * STEP));
}

void TextLayout::Frame() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // 0 means not started. Starting one tick in the past lets the first frame show a step at the
    // default speed.
    if (beginTime_ == 0) beginTime_ = now - TICK_MS;
    // The game's fast mode runs two ticks in a frame, and the text keeps up with it.
    if (std::exchange(lastAppFrame_, ApplicationService::Get().GetTotalFrames()) ==
        ApplicationService::Get().GetTotalFrames())
        timeOffset_ += TICK_MS;
    // Worked out anew from the clock rather than added up, so a late frame catches up.
    pos_ = RevealedAfter(now + timeOffset_ - beginTime_);
    for (TextBlock& block : textBlocks_) {
        // The counter runs from 0 to twice the block's period less one: a period of 3 gives 0 to
        // 5. The 64-bit product cannot overflow for a large period.
        if (block.blink_ >= 1)
            block.blinkCnt_ = static_cast<int>((block.blinkCnt_ + 1) % (2 * std::int64_t{block.blink_}));
    }
}

// The start is moved back far enough, rounding up, for the next Frame to show the whole text too.
void TextLayout::Flush() {
    pos_ = length_ * STEP;
    // For ten steps at speed 1500 this goes back 334 ms, which gives 10020 of the 10000 needed;
    // 333 would give 9990 and hide the last step again.
    beginTime_ = JSystem::CurrentTimeMillis() - DivOrZero(std::int64_t{pos_} * TICK_MS + speed_ - 1, speed_);
}

void TextLayout::Reset() {
    pos_ = 0;
    beginTime_ = 0;
    lastAppFrame_ = 0;
    timeOffset_ = 0;
}

bool TextLayout::IsEnd() const { return pos_ >= length_ * STEP; }

int TextLayout::GetShownSteps() const { return pos_ / STEP; }

int TextLayout::GetNextHeight() const {
    // Looks ahead by the clock without moving pos_. Before the first Frame it assumes the one tick
    // that Frame will grant.
    int steps = RevealedAfter(beginTime_ == 0 ? TICK_MS : JSystem::CurrentTimeMillis() - beginTime_) / STEP;
    int bottom = 0;
    for (const TextBlock& block : textBlocks_) {
        if (steps < 1) break;
        // A block counts with its full height as soon as its first character is due.
        if (!block.text_.empty()) bottom = std::max(bottom, ToInt(block.y_ + block.font_.GetHeight()));
        steps -= Length(block.text_);
    }
    return bottom;
}

}  // namespace morvo
