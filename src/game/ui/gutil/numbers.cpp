// Numbers in the glyphs of a digit sheet.
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"

namespace quendrast {
namespace {

// Writes numbers as rows of sprites, one frame for each character. The drawing methods share a
// pattern: wrap the sheet in a Sheet, turn the value into text, measure it from the width of the
// zero, move the position by the anchor, then write from left to right, each part starting where
// the pen stopped. The measuring has to match the writing, or centred and right-aligned numbers
// drift. The methods that return a float give the left edge after that move, while the one that
// takes its value as a String gives the width.
constexpr int NATURAL_SCALE = 100;
constexpr int DOT_ADVANCE = 3;

// A digit sheet. All of its glyphs advance by the width of the zero.
class Sheet {
public:
    // Keeps a reference to the loaded sheet but its own copy of the zero, so resNum_ must be
    // loaded before and outlive this object.
    explicit Sheet(int id) : seb(*AppData::GetInstance().resNum_->seb[id]), zero(seb.GetSprite(0, 0)) {}

    // Returns where the pen ends up. A space only advances it.
    float Write(Graphics& g, StringView glyphs, float pen, float y, float advance) const {
        for (const char16_t glyph : glyphs) {
            // The distance from '0' is the frame, so '7' is frame 7 and ':' is frame 10. Headers
            // and footers reach the frames after the digits in this way.
            if (glyph != u' ') seb.DrawFrame(g, pen, y, seb.GetImages(), glyph - u'0');
            pen += advance;
        }
        return pen;
    }

    void WriteMinus(Graphics& g, float pen, float y) const {
        // A sheet that is too short for a minus frame gets one in the text font: white, one pixel
        // right and down, then black on top. That path leaves g set to black.
        if (seb.GetMaxFrame() > GUtil::NUM_FRAME_NEGATIVE) {
            seb.DrawFrame(g, pen, y, seb.GetImages(), GUtil::NUM_FRAME_NEGATIVE);
            return;
        }
        g.SetColor(Graphics::WHITE);
        g.DrawString(u"-", pen + 1, y + 1);
        g.SetColor(Graphics::BLACK);
        g.DrawString(u"-", pen, y);
    }

    Seb& seb;
    const Sprite zero;
};

// How far an anchor moves a box of this size. Halves of whole numbers stay whole.
template <class Number>
Number GetShiftX(int anchor, Number width) {
    // Center is tested before right and wins if both bits are set. With neither, the position is
    // already the left edge.
    if (anchor & Graphics::ANCHOR_CENTER) return width / 2;
    return anchor & Graphics::ANCHOR_RIGHT ? width : 0;
}

template <class Number>
Number GetShiftY(int anchor, Number height) {
    if (anchor & Graphics::ANCHOR_MIDDLE) return height / 2;
    return anchor & Graphics::ANCHOR_BOTTOM ? height : 0;
}

MatrixScope ScaleGlyphs(Graphics& g, int scale) {
    return MatrixScope(g, Matrix::Scale(scale / 100.0f, scale / 100.0f), scale != NATURAL_SCALE);
}

// Cuts the sign off the text instead of negating the value, as the smallest 64-bit number has no
// positive counterpart.
String GetDigits(std::int64_t value) { return Concat(value).substr(value < 0 ? 1 : 0); }

}  // namespace

float GUtil::DrawNumImage(Graphics& g, int seb, std::int64_t value, float x, float y, int padding, int anchor) {
    return DrawNumImage(g, seb, {}, value, {}, x, y, padding, anchor);
}

float GUtil::DrawNumImage(Graphics& g, int seb, const String& header, std::int64_t value, const String& footer, float x,
                          float y, int padding, int anchor, int scale) {
    const Sheet sheet(seb);
    const String digits = GetDigits(value);
    const int advance = scale * sheet.zero.W / 100 + padding;
    // The last glyph has no padding after it. For -42 with a zero 8 wide and padding -1, three
    // steps of 7 plus 1 make 22, so a right anchor at 100 starts at 78.
    const int glyphs = Length(header) + (value < 0 ? 1 : 0) + Length(digits) + Length(footer);
    x -= GetShiftX(anchor, glyphs * advance - padding);
    y -= GetShiftY(anchor, scale * sheet.zero.H / 100);

    // Needs a name: a temporary would end with this statement, before a glyph is written.
    const MatrixScope scaled = ScaleGlyphs(g, scale);
    float pen = sheet.Write(g, header, x, y, advance);
    if (value < 0) {
        sheet.WriteMinus(g, pen, y);
        pen += advance;
    }
    pen = sheet.Write(g, digits, pen, y, advance);
    sheet.Write(g, footer, pen, y, advance);
    return x;
}

int GUtil::DrawNumImage(Graphics& g, int seb, const String& value, float x, float y, int padding, int anchor) {
    const Sheet sheet(seb);
    const int advance = sheet.zero.W + padding;
    const int width = Length(value) * advance - padding;
    sheet.Write(g, value, x - GetShiftX(anchor, width), y - GetShiftY(anchor, sheet.zero.H), advance);
    return width;
}

// The value counts tenths: 123 is written as 12, the dot and 3.
float GUtil::DrawNumDotImage(Graphics& g, int sebId, const String& header, std::int64_t value, const String& footer,
                             float x, float y, int padding, int anchor, int scale) {
    const Sheet sheet(sebId);
    // Keeps fractions, unlike the whole-number step in DrawNumImage: a zero 7 wide at scale 150
    // gives 10.5 here and 10 there.
    const auto scaled = [scale](int size) { return static_cast<float>(scale * size) / 100; };
    const String whole = GetDigits(value / 10);
    const float advance = scaled(sheet.zero.W) + padding;
    // A header and a footer count as one glyph each, however long they are.
    const int slots = Length(whole) + 1 + (header.empty() ? 0 : 1) + (footer.empty() ? 0 : 1);
    const float headerGap = header.empty() ? 0 : scaled(1);
    x -= GetShiftX(anchor, scaled(sheet.seb.GetSprite(NUM_FRAME_COMMA, 0).W) + advance * slots - padding + headerGap);
    y -= GetShiftY(anchor, scaled(sheet.zero.H));

    // The header goes out before the matrix is set, so scale changes its steps but not its glyphs.
    const float firstDigit = sheet.Write(g, header, x, y, advance + 1);
    const MatrixScope matrix = ScaleGlyphs(g, scale);
    const float dot = sheet.Write(g, whole, firstDigit, y, advance);
    const float end = sheet.Write(g, GetDigits(value % 10), dot + DOT_ADVANCE * scale / 100, y, advance);
    // Drawn after the digits on both sides, so it lies on top where they crowd its narrow gap.
    sheet.seb.Draw(g, dot, y, NUM_FRAME_DOT);
    sheet.Write(g, footer, end, y, advance);
    return x;
}

float GUtil::DrawSlushNum(Graphics& g, int sebId, float x, float y, int num, int max, const String& footer,
                          int anchor) {
    return DrawSlushNum2(g, sebId, x, y, y, num, max, footer, anchor);
}

float GUtil::DrawSlushNum(Graphics& g, int sebId, float x, float y, int num, int max, int anchor) {
    return DrawSlushNum2(g, sebId, x, y, y, num, max, {}, anchor);
}

// Puts num at y, and the slash and max at y2, so the two numbers can stand at different heights.
// For 7 of 120 with a zero 6 wide and a slash 4 wide, the parts take 6, 6 and 18. A right anchor
// at 100 starts num at 70, the slash at 77 and max at 82.
float GUtil::DrawSlushNum2(Graphics& g, int sebId, float x, float y, float y2, int num, int max, const String& footer,
                           int anchor) {
    const Sheet sheet(sebId);
    const int numWidth = GetFig(num) * sheet.zero.W;
    const int slashWidth = sheet.seb.GetBRect(NUM_FRAME_SLUSH).Width + 2;
    // A footer is given the room of one glyph, whatever its length.
    const int maxWidth = (GetFig(max) + (footer.empty() ? 0 : 1)) * sheet.zero.W;
    const int lift = GetShiftY(anchor, sheet.zero.H);
    x -= GetShiftX(anchor, numWidth + slashWidth + maxWidth);

    // The anchor is already worked into x and lift, so it is not passed on; it would move each
    // number a second time.
    DrawNumImage(g, sebId, num, x, y - lift);
    sheet.seb.Draw(g, x + numWidth + 1, y2 - lift - 1, NUM_FRAME_SLUSH);
    DrawNumImage(g, sebId, {}, max, footer, x + numWidth + slashWidth, y2 - lift);
    return x;
}

float GUtil::DrawSlushNum2(Graphics& g, int sebId, float x, float y, float y2, int num, int max, int anchor) {
    return DrawSlushNum2(g, sebId, x, y, y2, num, max, {}, anchor);
}

int GUtil::GetFig(std::int64_t value) { return AppData::GetFig(value); }

}  // namespace quendrast
