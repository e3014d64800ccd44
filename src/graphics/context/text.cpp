/*
 * Draws single lines, decorated strings and boxed text, with TextPainter doing the measuring and
 * the layout. A TextScope opens the format, and its Place must run before the metrics and the
 * position are used, as it can change them. DrawString then sends plain text either to a screen
 * label, drawn at once or kept in glTextList_, or to the render task queue of an image. Text with
 * markup goes to DrawString2 instead. Outlines and shadows are shifted copies drawn first, with
 * the real text on top.
 */
#include <cmath>

#include "core/profiler.h"
#include "graphics/application_service.h"
#include "graphics/context/internals.h"
#include "graphics/device.h"
#include "graphics/image_tasks.h"
#include "graphics/offscreen.h"
#include "graphics/text_service.h"
#include "host/screen.h"

namespace morvo {
namespace {

// Shrinking stops here even if the text is still wider than its box.
constexpr int MIN_FITTED_SIZE = 3;
constexpr int ANCHORS_LOWER = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
// Above this many dots an inch for each unit of outline, a ring less cannot be seen.
constexpr float FINE_OUTLINE_DPI = 150;

// Any '<' counts, whether or not it begins a real tag, so "a < b" also takes the markup route
// while automatic layout is on.
bool HasMarkup(const String& text) { return Graphics::PeekAutoTextLayout() && text.find(u'<') != String::npos; }

// A negative width makes a box that reaches to the left.
void NormalizeBox(float& x, float& width) {
    // x must move while the width is still negative: x 100 with width -40 becomes x 60 with width
    // 40.
    if (width < 0) x += width;
    width = std::abs(width);
}

int GetVisibleOutlineQuality() {
    // A quality below 1 has no ring to spare, so it is returned as it is.
    if (!ApplicationService::Get().IsRunning() || Graphics::outlineQuality_ < 1) return Graphics::outlineQuality_;
    // At 320 dots an inch, a scale ratio of 100 and an outline width of 2, this is 160, which is
    // over the limit and drops one ring.
    const float dpi =
        host::Get().GetScreen().GetDpi() * 100 / ApplicationService::Get().GetScaleRatio() / Graphics::outlineWidth_;
    return Graphics::outlineQuality_ - (dpi > FINE_OUTLINE_DPI ? 1 : 0);
}

}  // namespace

// Fits one text to the language: by its format where it has one, else by the general shrink.
class Graphics::TextScope {
public:
    // The format stays open until the destructor, so early returns close it too. Copying is
    // deleted because a copy would end the same format twice.
    TextScope(Graphics& g, const TextFormat& lf) : text_(*g.text_) { text_.BeginFormat(lf); }
    TextScope(const TextScope&) = delete;
    TextScope& operator=(const TextScope&) = delete;
    ~TextScope() { text_.EndFormat(); }

    // Applies the format, and keeps a shrunken text in the middle of its line. Returns the anchor to use.
    int Place(float& x, float& y, int anchor, bool inBox = false) const { return text_.Place(x, y, anchor, inBox); }

private:
    TextPainter& text_;
};

// Single lines

void Graphics::DrawString(const TextFormat& lf, const String& str, float x, float y, int anchor,
                          std::optional<int> color) {
    ColorScope paint(*this, color.value_or(color_));
    // Translation comes before the test for markup, since the translated text may bring tags or
    // line breaks of its own.
    const String text = text_->Translate(str);
    if (HasMarkup(text) || (lineSpacing_ != 0 && text.find(u'\n') != String::npos)) {
        return DrawString2(text, x, y, anchor);
    }

    const auto sample = Profiler::BeginSample(u"DrawString");
    const TextScope scope(*this, lf);
    anchor = scope.Place(x, y, anchor);
    // FitGlyphs divides by this height, so a text without height has to stop here.
    if (text_->GetMetrics().height < 1) return;
    RenderMatrixScope bracket(*this, x, y);
    if (isGUI_) {
        // Outside GUI drawing the text is queued for render_, and without a render_ nothing is
        // drawn.
        DrawScreenString(text, x, y, anchor);
    } else if (render_) {
        QueueImageString(text, x, y, anchor);
    }
}

// Glyphs cannot be squeezed, so under an uneven scale they take the smaller factor and keep to their line's middle.
// A glyph's nominal cell is half as wide as it is high.
Graphics::GlyphFit Graphics::FitGlyphs() const {
    const float height = text_->GetMetrics().height;
    const float width = height * 0.5f;
    const RectangleF cell = GetTransRect(0, 0, width, height);
    const float verticalScale = cell.Height() / height;
    // With a height of 20 and scales of 1 across and 2 down, the cell is 10 by 40. The scale is 1,
    // the size 20 and the drop 0.25, so the text moves down 5 units, or 10 on the screen, to the
    // middle of the 40.
    const float scale = std::min(cell.Width() / width, verticalScale);
    return {ToInt(scale * height + 0.001f), (1 - scale / verticalScale) * 0.5f};
}

void Graphics::DrawScreenString(const String& text, float x, float y, int anchor) {
    const TextPainter::Metrics font = text_->GetMetrics();
    const int height = font.height;
    if (anchor & (ANCHOR_CENTER | ANCHOR_RIGHT)) {
        // If both flags are set, centre wins over right. In the same way, middle wins over bottom
        // below.
        x -= text_->StringWidthF(text_->GetNoFormat(), text) * (anchor & ANCHOR_CENTER ? 0.5f : 1);
    }
    if (anchor & ANCHORS_LOWER) {
        y -= height * (anchor & ANCHOR_MIDDLE ? 0.5f : 1);
    } else if (fontScaleOffsetEnable_) {
        // fontScale is a percentage. A height of 20 at 50 percent stands for a full line of 40, so
        // the text moves down 10 to sit in the middle of it.
        y += (DivOrZero(height * 100, font.fontScale) - height) / 2;
    }
    const GlyphFit fit = FitGlyphs();
    if (fit.size < 1) return;
    y += height * fit.drop;
    labelSize_ = fit.size;
    if (Config::COUNT_ENABLE) Config::drawStringCount_++;

    const String glyphs = text_->ToGlyphs(text);
    if (font.useFontTexture) return DrawFontTexture(glyphs, x, y);

    // Entries below glTextCount_ are taken. The list grows only when none is left over, and older
    // entries are filled again.
    if (glTextCount_ == std::ssize(glTextList_)) glTextList_.emplace_back();
    GLText& label = glTextList_[glTextCount_];
    // The label stores mapped coordinates, its colour and its clip region now, so later changes to
    // the drawing state do not reach a label that is kept.
    screenMatrix_.MapPoints(x, y);
    label.x = x;
    label.y = y;
    label.text = glyphs;
    label.style = text_->GetTextStyle(fit.size, GetTextColor());
    label.clip = clipRegion_;
    if (glRender_) {
        glTextCount_++;
    } else {
        // The count does not advance here, so the next label uses the same entry.
        DrawLabel(label);
    }
}

void Graphics::DrawLabel(const GLText& label) {
    // The label's own clip region replaces the current one only for this call.
    ScopedValue clip(clipRegion_, label.clip);
    UpdateGUIGroup();
    host::Get().GetFonts().DrawLabel(label.text, label.x, label.y, label.style, GetGUIScissor());
    LogDrawCall(u"* DrawString");
}

// Labels know no render modes, so the colour stands in for the two that it can.
host::Color Graphics::GetTextColor() const {
    host::Color color = ArgbToColor(color_);
    if (renderSrcRatio_ >= 255) return color;
    const float ratio = renderSrcRatio_ / 255.0f;
    // Replacing darkens the colour and keeps its alpha, while adding scales the alpha alone. With
    // a ratio of 51, either factor is 0.2.
    if (renderOperator_ == OP_REPL) return {color.r * ratio, color.g * ratio, color.b * ratio, color.a};
    if (renderOperator_ == OP_ADD) color.a *= ratio;
    return color;
}

void Graphics::QueueImageString(const String& text, float x, float y, int anchor) {
    const GlyphFit fit = FitGlyphs();
    if (fit.size < 1) return;
    TextPainter::QueuedFont font = text_->CopyFont(fit.size);
    // Positions are scaled to the pixels of the offscreen: at a density of 2, an x of 10 becomes
    // 20. The anchor is passed on with the task rather than worked out here.
    const int density = offscreen_ ? offscreen_->useDensity_ : 1;
    render_->AddTextRenderTask(
        {text, density * x, density * (y + font.height * fit.drop), anchor, color_, std::move(font.font)});
}

void Graphics::DrawString2(const TextFormat& lf, const String& str, float x, float y, int anchor,
                           std::optional<int> color) {
    ColorScope paint(*this, color.value_or(color_));
    text_->DrawMarkup(*this, lf, str, x, y, color_, anchor);
}

void Graphics::DrawChars(StringView data, float x, float y, int off, int len) {
    // The length is compared with what remains after the offset, so the test itself cannot
    // overflow. With 5 characters, offset 3 and length 3 throws, while offset 5 and length 0
    // passes.
    if (off < 0 || len < 0 || len > Length(data) - off) ThrowArgumentOutOfRange(off + len, Length(data));
    DrawString(String(data.substr(off, len)), x, y);
}

// Outlines and shadows

// Calls `draw` with the offset of each copy: all round for an outline, right and down for a shadow.
template <class Draw>
void Graphics::ForEachCopy(Decoration decoration, int quality, Draw draw) {
    // An outline has 8 copies a ring and a shadow 3. With quality 1 and an outline width of 2, the
    // rings lie at distances 1 and 2; with quality 0 there is one ring at the full width.
    const int first = decoration == Decoration::Outline ? -1 : 0;
    for (int ring = 1; ring <= quality + 1; ring++) {
        const float distance = outlineWidth_ * ring / (quality + 1);
        for (int row = first; row <= 1; row++) {
            for (int column = first; column <= 1; column++) {
                // The middle is left out because the caller draws the real text there afterwards.
                if (row != 0 || column != 0) draw(column * distance, row * distance);
            }
        }
    }
}

void Graphics::DrawDecoratedString(Decoration decoration, bool markup, const TextFormat& lf, const String& str, float x,
                                   float y, int color, int anchor) {
    const String text = markup ? str : text_->Translate(str);
    markup = markup || HasMarkup(text);
    const TextScope scope(*this, lf);
    anchor = scope.Place(x, y, anchor);
    auto draw = [&](const String& shown, float dx, float dy, int shownColor) {
        markup ? DrawString2(shown, x + dx, y + dy, anchor, shownColor)
               : DrawString(shown, x + dx, y + dy, anchor, shownColor);
    };

    const bool outline = decoration == Decoration::Outline;
    // Colour tags would override the decoration's colour in the copies, so they are removed; the
    // final text keeps them.
    const String plain = markup ? text_->RemoveColorTags(text) : text;
    if (outline && text_->GetMetrics().useFontTexture) {
        // A font texture needs no shifted copies: one draw with the bold flag set makes the
        // outline.
        ScopedValue outlined(FontTextureBold_, true);
        draw(plain, 0, 0, color);
    } else {
        // An outline's copies show no button glyphs.
        const bool buttons = text_->ShowButtons(false);
        ScopeExit restore([&] { text_->ShowButtons(buttons); });
        // A shadow's copies get the previous setting back at once, so they show buttons just as
        // the text does.
        if (!outline) text_->ShowButtons(buttons);
        ForEachCopy(decoration, outline && !markup ? GetVisibleOutlineQuality() : outlineQuality_,
                    [&](float dx, float dy) { draw(plain, dx, dy, color); });
    }
    // The button setting has been restored by now, so the real text is drawn with it.
    draw(text, 0, 0, color_);
}

// Boxes

float Graphics::DrawText(const TextFormat& lf, const String& str, float x, float y, float width, int anchor) {
    NormalizeBox(x, width);
    const TextScope scope(*this, lf);
    int boxAnchor = scope.Place(x, y, anchor, true);
    const int height = text_->GetMetrics().height;
    int size = height;
    if (anchor & ANCHORS_LOWER) {
        const TextFormat& plain = text_->GetNoFormat();
        // Finds the size the text will shrink to, as y depends on it. If it is 120 wide at size 20
        // and first fits a width of 100 at 16, a bottom anchor lifts it by 16, not 20.
        while (size > MIN_FITTED_SIZE &&
               width < (size == height ? text_->StringWidth(plain, str) : text_->StringWidthAt(str, size))) {
            size--;
        }
        const bool middle = anchor & ANCHOR_MIDDLE;
        // y takes up the vertical anchor below, so the flag is cleared to keep the box from
        // applying it again.
        boxAnchor &= ~(middle ? ANCHOR_MIDDLE : ANCHOR_BOTTOM);
        y -= size * (middle ? 0.5f : 1);
    }
    return text_->DrawBox(*this, str, x, y, width, size, color_, lineSpacing_, boxAnchor);
}

float Graphics::DrawDecoratedText(Decoration decoration, const TextFormat& lf, const String& str, float x, float y,
                                  float width, int color, int anchor) {
    if (decoration == Decoration::Shadow) NormalizeBox(x, width);
    const TextScope scope(*this, lf);
    const int boxAnchor = scope.Place(x, y, anchor, true);
    const int size = text_->GetMetrics().height;
    if (anchor & ANCHORS_LOWER) y -= anchor & ANCHOR_MIDDLE ? size / 2 : size;
    auto draw = [&](float dx, float dy, int shownColor) {
        return text_->DrawBox(*this, str, x + dx, y + dy, width, size, shownColor, lineSpacing_, boxAnchor);
    };

    // Read before the copies are drawn, so a change to color_ meanwhile cannot reach the final
    // text.
    const int textColor = color_;
    {
        const bool pictographs = text_->ShowPictographs(false);
        ScopeExit restore([&] { text_->ShowPictographs(pictographs); });
        ForEachCopy(decoration, outlineQuality_, [&](float dx, float dy) { draw(dx, dy, color); });
    }
    // The result is that of the text itself; what the copies return is dropped. The block above
    // has ended, so pictographs are back to their earlier setting.
    return draw(0, 0, textColor);
}

float Graphics::TextWidth(const TextFormat& lf, const String& str, float width) {
    const TextScope scope(*this, lf);
    width = std::abs(width);
    const TextFormat& plain = text_->GetNoFormat();
    float measured = text_->StringWidthF(plain, str);
    const int height = text_->GetMetrics().height;
    // A text that fits keeps its natural width and skips the loop; otherwise it is measured at
    // smaller and smaller sizes, starting with the full one.
    for (int size = height; width < measured && size > MIN_FITTED_SIZE; size--) {
        measured = size == height ? text_->StringWidth(plain, str) : text_->StringWidthAt(str, size);
    }
    return measured;
}

}  // namespace morvo
