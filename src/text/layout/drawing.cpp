// Draws the blocks of a layout.

#include <limits>

#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "text/language.h"
#include "text/layout/inline_picture.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

using TextBlock = TextLayout::TextBlock;

// Room for the descenders of Latin letters below a clipped box.
constexpr int DESCENDER_ROOM = 2;
// The controller glyphs are made for a font of this height.
constexpr float BUTTON_GLYPH_SIZE = 48;

// Draws blocks around one origin, leaving out those that lie wholly above or below the box.
struct BlockPainter {
    void Draw(const TextBlock& block, int steps) const {
        // A local matrix must move the block too, not only act about its corner.
        const bool isLocal = g.CheckLocalMatrix();
        MatrixScope moved(g, Matrix::Translate(block.x_, block.y_), isLocal);
        const float x = isLocal ? originX : originX + block.x_;
        const float y = isLocal ? originY : originY + block.y_;
        if (block.isPictograph_) {
            DrawPictograph(block, x, y);
        } else if (block.isButton_) {
            DrawButton(block, x, y);
        } else {
            DrawRun(block, steps, x, y);
        }
    }

    bool IsInBox(const TextBlock& block, float top, float bottom) const {
        const float y = originY + block.y_;
        return boxHeight == TextLayout::UNBOUNDED || (y + bottom >= boxTop && y + top <= boxTop + boxHeight);
    }

    void DrawRun(const TextBlock& block, int steps, float x, float y) const {
        const bool isBlinkedOff = block.blink_ >= 1 && block.blinkCnt_ >= block.blink_;
        if (isBlinkedOff || !IsInBox(block, 0, block.font_.GetHeight())) return;
        // The layout translated its text as a whole; a run on its own may still be a source in the tables, as a
        // name that the player typed can be, and would then be drawn as another text than it was measured.
        const String shown = Concat(Language::DO_NOT_TRANSLATE, block.text_.substr(0, steps));
        g.SetColor(block.color_);
        // An outline would show through a translucent text.
        if (block.isBold_ && Graphics::GetColorElements(block.color_).A == 255) {
            FontScope font(g, block.font_);
            g.DrawStringBold(shown, x, y, block.borderColor_);
        } else {
            block.font_.Draw(g, shown, x, y);
        }
    }

    void DrawPictograph(const TextBlock& block, float x, float y) const {
        InlinePicture picture(block.pictographParam_, block.font_);
        if (!picture.Exists() || !TextLayout::pictographVisible_) return;
        picture.Animate(drawCount);
        if (IsInBox(block, picture.GetTop(), picture.GetBottom())) picture.Draw(g, x, y);
    }

    void DrawButton(const TextBlock& block, float x, float y) const {
        if (!TextLayout::buttonVisible_) return;
        const auto number = [&values = block.pictographParam_](int index) {
            return values.HasIndex(index) ? scan::ToDecimal(values[index]).value_or(0) : 0;
        };
        const float size = block.font_.GetHeight();
        MatrixScope centred(g, Matrix::Translate(size / 2 + 1, size / 2));
        MatrixScope scaled(g, Matrix::Scale(size / BUTTON_GLYPH_SIZE, size / BUTTON_GLYPH_SIZE));
        // A glyph in a sentence is not a button that the form offers.
        ScopedValue keepKeys(Morvolib::AutoCancelJoystick, false);
        Morvolib::DrawButtons(g, ToInt(x), ToInt(y), number(0), number(1), true, true);
    }

    Graphics& g;
    float originX;
    float originY;
    float boxTop;
    float boxHeight;
    int drawCount;
};

// Below 1 when the local matrix squashes heights more than widths. Glyphs keep their shape, so the distances between
// them have to be squashed as much.
float GetAspectRatio(const Graphics& g, const Font& font) {
    if (!g.CheckLocalMatrix()) return 1;
    const RectangleF cell = g.GetTransRectGUI(0, 0, font.GetWidth(), font.GetHeight());
    return (cell.Height() / font.GetHeight()) / (cell.Width() / font.GetWidth());
}

}  // namespace

void TextLayout::Draw(Graphics& g, float dx, float dy, int scrollV) {
    const float aspect = GetAspectRatio(g, font_);
    MatrixScope squashed(g, Matrix::Scale(aspect < 1 ? aspect : 1, 1), aspect < 1);
    LocalCoordinateScope local(g, dx, dy);
    if (g.scale_ != scaleRatio_) Rescale(g.scale_);

    // The blocks hold their final text and size.
    Graphics::PushAutoTextLayout(false);
    ScopeExit restoreAutoLayout(&Graphics::PopAutoTextLayout);
    NoLocalizeScope noShrink;
    ScopedValue noConversion(Language::UnicodeToChanakyaEnable, false);

    DrawSizeWarning(g, dx, dy);
    std::optional<ClipRectScope> clip;
    if (overArea_) {
        const float height = height_ > 0 ? height_ : GetHeight();
        clip.emplace(g, dx, dy, GetShownWidth(), Language::Japanese() ? height : height + DESCENDER_ROOM);
    }
    const BlockPainter painter{g, dx, dy - scrollV, dy, height_, draw_};
    const WatchedDraw watched(*this);
    int steps = GetShownSteps();
    for (const TextBlock& block : textBlocks_) {
        if (steps < 1) break;
        painter.Draw(block, steps);
        steps -= block.GetSteps();
    }
    if (draw_ < std::numeric_limits<int>::max()) draw_++;
}

// Lines may break elsewhere at another scale, which changes how many spaces are dropped. A text that was shown whole
// stays whole.
void TextLayout::Rescale(float scale) {
    const bool wasWhole = IsEnd();
    scaleRatio_ = scale;
    LayOutToFit();
    if (wasWhole) Flush();
}

void TextLayout::DrawSizeWarning(Graphics& g, float dx, float dy) const {
    if (textCheckSize_ == 0 || !autoScale_ || width_ == UNBOUNDED || height_ == UNBOUNDED) return;
    const int size = GetRenderingFontSize();
    const int wanted = textCheckSize_ == -1 ? font_.GetHeight() : textCheckSize_;
    if (size == -1 || size >= wanted || size == font_.GetHeight()) return;
    for (int gap : {2, 3}) g.DrawRect2(dx - gap, dy - gap, width_ + 2 * gap, height_ + 2 * gap, Graphics::RED);
}

}  // namespace morvo
