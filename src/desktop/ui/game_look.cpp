/*
 * Paints the windows, sheets, plates and glove as stacks of flat rectangles on a Dear ImGui draw
 * list. Shapes other than the title bar's gradient end in Span, which turns game pixels into
 * screen pixels. Depth comes from order alone: a large shape goes down first and smaller ones
 * cover all but its rim, so swapping two fills hides an edge. The painter keeps no state between
 * calls besides its list, origin and scale.
 */
#include "desktop/ui/game_look.h"

#include <array>
#include <cmath>
#include <string_view>

namespace morvo::desktop::look {
namespace {

constexpr ImU32 TITLE_BAR_TOP = IM_COL32(31, 132, 135, 255);
constexpr ImU32 TITLE_BAR_BOTTOM = IM_COL32(19, 94, 105, 255);
constexpr ImU32 TITLE_BAR_SHINE = IM_COL32(76, 194, 184, 255);
constexpr ImU32 WINDOW_FACE = IM_COL32(249, 237, 208, 255);
constexpr ImU32 SHEET_FACE = IM_COL32(255, 253, 246, 255);
constexpr ImU32 SHEET_RIM = IM_COL32(185, 154, 107, 255);
constexpr ImU32 HIGHLIGHT_FACE = IM_COL32(255, 226, 122, 255);

constexpr float WINDOW_ROUND = 3;
constexpr float STUD_INSET = 3;

// The glove of the game's cursors as it points right, in palette letters.
constexpr std::array<std::string_view, 9> GLOVE = {
    "...kkk........",  //
    "..kwwwkkkkkkk.",  //
    "kkwwwewwwwwwwk",  //
    "rkwwwwwwkkkkk.",  //
    "rkwwwwwwwk....",  //
    "rkwwwwwkkk....",  //
    "Rkewwwwwek....",  //
    "kkkeeeekk.....",  //
    "...kkkkk......",
};
// Counted from 0: the row of the outstretched finger, the one that fills all 14 columns.
constexpr float GLOVE_TIP_ROW = 2;

ImU32 GloveColor(char letter) {
    switch (letter) {
        case 'k': return INK0;
        case 'w': return WHITE;
        case 'e': return GREY2;
        case 'r': return RED2;
        case 'R': return RED1;
        // Fully transparent, which Glove takes as a pixel to leave out.
        default: return 0;
    }
}

// How far the row `row` of a rounded corner stays clear of the side, in the art's own rule: a pixel is inside when
// its centre lies within a quarter ellipse drawn a little tighter than the true one.
int RowInset(int radius, int row) {
    // Radius 3 gives insets 2, 1 and 0 from the outermost row inwards. For row 0 the limit is 0.96
    // and the distances are 1.18, 0.97 and 0.85, so the third pixel is the first inside. The extra
    // 0.22 matters at radius 1: it lowers the limit to 0.66, below the corner pixel's 0.71, so
    // that this pixel is cut.
    if (radius <= 0) return 0;
    const double r = radius;
    const double limit = 1 - 0.12 / std::max(r, 0.25) - (r < 1.6 ? 0.22 : 0);
    const double down = (r - row - 0.5) / r;
    for (int inset = 0; inset < radius; ++inset) {
        if (std::hypot((r - inset - 0.5) / r, down) <= limit) return inset;
    }
    return radius;
}

}  // namespace

// Both edges are rounded, not the width, so neighbours share an edge at any scale. From origin 0
// at scale 1.5, pixel 0 covers 0 to 2 and pixel 1 covers 2 to 3, with no gap or overlap.
void Painter::Span(float x, float y, float w, float h, ImU32 color) {
    if (w <= 0 || h <= 0) return;
    const auto at = [this](float u, float v) {
        return ImVec2{std::round(origin_.x + u * scale_), std::round(origin_.y + v * scale_)};
    };
    list_.AddRectFilled(at(x, y), at(x + w, y + h), color);
}

void Painter::FillRounded(float x, float y, float w, float h, ImU32 color, float round, Corners corners) {
    // At most half of each side, so that the rounded rows at the top and bottom never meet. The
    // fraction is dropped: a height of 5 allows a radius of 2.
    const int radius = static_cast<int>(std::min({round, w / 2, h / 2}));
    const bool top = corners != Corners::BOTTOM;
    const bool bottom = corners != Corners::TOP;
    for (int row = 0; row < radius; ++row) {
        const int inset = RowInset(radius, row);
        if (top) Span(x + inset, y + row, w - 2 * inset, 1, color);
        if (bottom) Span(x + inset, y + h - 1 - row, w - 2 * inset, 1, color);
    }
    const float cutTop = top ? radius : 0;
    const float cutBottom = bottom ? radius : 0;
    // The rest is one block. At an end that stays square nothing is cut off, so the block reaches
    // the edge there.
    Span(x, y + cutTop, w, h - cutTop - cutBottom, color);
}

void Painter::Fill(float x, float y, float w, float h, ImU32 color, float round) {
    FillRounded(x, y, w, h, color, round, Corners::ALL);
}

void Painter::FillTop(float x, float y, float w, float h, ImU32 color, float round) {
    FillRounded(x, y, w, h, color, round, Corners::TOP);
}

void Painter::FillBottom(float x, float y, float w, float h, ImU32 color, float round) {
    FillRounded(x, y, w, h, color, round, Corners::BOTTOM);
}

void Painter::FillFromTopToBottom(float x, float y, float w, float h, ImU32 top, ImU32 bottom) {
    // Rounded as in Span, so that the gradient lines up with the fills laid over it.
    const ImVec2 from{std::round(origin_.x + x * scale_), std::round(origin_.y + y * scale_)};
    const ImVec2 to{std::round(origin_.x + (x + w) * scale_), std::round(origin_.y + (y + h) * scale_)};
    list_.AddRectFilledMultiColor(from, to, top, top, bottom, bottom);
}

void Painter::Window(float width, float height, float tallerBar) {
    // The title bar, inside a dark outline: a teal band above a coral rule.
    const float bar = TITLE_BAR_HEIGHT + tallerBar;
    // The last three rows are the dark line and the two coral ones. A bar of 17 has a band of 14,
    // with those lines at rows 14, 15 and 16.
    const float band = bar - 3;
    const float studs = std::floor(band / 2) - 1;
    Fill(-1, -1, width + 2, bar + 2, FRAME_OUTLINE);
    FillFromTopToBottom(0, 0, width, bar, TITLE_BAR_TOP, TITLE_BAR_BOTTOM);
    Fill(0, 0, width, 1, TITLE_BAR_SHINE);
    Fill(0, 0, 1, band, TEAL2);
    Fill(width - 1, 1, 1, band - 1, TEAL0);
    Fill(0, band, width, 1, TEAL0);
    Fill(0, band + 1, width, 1, RED3);
    Fill(0, band + 2, width, 1, RED2);
    // Three columns stay free outside each stud: they start at 3 and at width - 5, and are two
    // wide.
    for (const float x : {STUD_INSET, width - STUD_INSET - 2}) {
        Fill(x, studs, 2, 2, TEAL3);
        Fill(x + 1, studs + 1, 1, 1, TEAL2);
        Fill(x, studs + 2, 2, 1, TEAL0);
    }

    // The cream body, open at the top where the bar's outline closes it.
    const float top = bar + 1;
    // The outline lies outside the given size. With a height of 100 and a bar of 17, the body
    // starts at row 18 and its outline ends on row 100, just below the window.
    const float w = width + 2;
    const float h = height - bar;
    FillBottom(-1, top, w, h, FRAME_OUTLINE, WINDOW_ROUND);
    FillBottom(0, top, w - 2, h - 1, TEAL1, WINDOW_ROUND - 1);
    FillBottom(1, top, w - 4, h - 2, CREAM1, 1);
    // One column and one row short of the fill before it, which leaves the darker cream showing at
    // the right and below. The face then starts one column further in, so the light edge stays at
    // the left.
    Fill(1, top, w - 5, h - 3, CREAM3);
    Fill(2, top, w - 6, h - 3, WINDOW_FACE);
    Fill(1, top, w - 4, 1, CREAM1);
}

void Painter::Sheet(float x, float y, float w, float h) {
    Fill(x, y, w, h, SHEET_RIM, 2);
    Fill(x + 1, y + 1, w - 2, h - 2, SHEET_FACE, 1);
    Fill(x + 2, y + 1, w - 4, 1, CREAM2);
    Fill(x + 1, y + 2, 1, h - 4, CREAM2);
}

void Painter::Highlight(float x, float y, float w) {
    const float h = HIGHLIGHT_HEIGHT;
    Fill(x, y, w, h, RED1, 3);
    Fill(x + 1, y + 1, w - 2, h - 2, ORANGE3, 2);
    // Two rows shorter than the orange below it, which shows as a shaded lower edge.
    Fill(x + 1, y + 1, w - 2, h - 4, HIGHLIGHT_FACE, 2);
    Fill(x + 2, y + 2, w - 4, 6, YELLOW3);
    Fill(x + 3, y + 1, w - 6, 1, WHITE);
}

void Painter::Plate(float x, float y, float w, float h) {
    Fill(x, y, w, h, CREAM0, 2);
    Fill(x + 1, y + 1, w - 2, h - 2, CREAM1, 1);
    // Stops one pixel short at the right and below, so the plate has a light edge at the upper
    // left and a dark one at the lower right.
    Fill(x + 1, y + 1, w - 3, h - 3, WHITE, 1);
    Fill(x + 2, y + 2, w - 4, h - 4, CREAM2);
}

void Painter::Notice(float w, float h) {
    Fill(0, 0, w, h, TEAL0, 3);
    Fill(1, 1, w - 2, h - 2, TEAL1, 2);
    Fill(2, 2, w - 4, h - 4, CREAM1, 1);
    Fill(2, 2, w - 4, h - 5, CREAM3, 1);
    // The coral bars come last, as they cover the cream at both ends.
    Fill(2, 2, 2, h - 4, RED3);
    Fill(w - 4, 2, 2, h - 4, RED3);
}

void Painter::Glove(float x, float y) {
    const float top = y - GLOVE_TIP_ROW;
    for (int row = 0; row < static_cast<int>(GLOVE.size()); ++row) {
        const std::string_view pixels = GLOVE[row];
        for (int column = 0; column < static_cast<int>(pixels.size()); ++column) {
            // Each row is read from its end, which mirrors the glove to point left. The fingertip,
            // last in its row, lands on column 0 and so at x.
            const ImU32 color = GloveColor(pixels[pixels.size() - 1 - column]);
            if (color) Span(x + column, top + row, 1, 1, color);
        }
    }
}

}  // namespace morvo::desktop::look
