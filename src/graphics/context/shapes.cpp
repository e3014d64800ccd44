/*
 * Turns rectangles, lines, triangles and arcs into vertices and indices and hands them to
 * DrawShape with one colour. Apart from FillClipRect, the shapes are drawn inside a
 * RenderMatrixScope, which may move the start point it is given, so points are mapped only after
 * it is open. The arc methods build their points with WalkArc in the shared vertices_ and
 * indices_, so each call overwrites what the last one left there. Within a line graph, DrawLine
 * also uses the outline kept in lastLinePoints_ to close the gap at a bend.
 */
#include <cmath>

#include "core/math/fast_math.h"
#include "core/math/morvo_math.h"
#include "graphics/canvas_service.h"
#include "graphics/context/internals.h"
#include "graphics/mesh/mesh_builder.h"

namespace morvo {
namespace {

constexpr std::array TRIANGLE_INDICES{0, 1, 2};
// Four bands between the outer corners 0 to 3 and the inner corners 4 to 7.
constexpr std::array OUTLINE_INDICES{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
constexpr float FILL_ARC_STEP = 8;  // degrees
// Bounds the work for a huge ellipse. It also keeps the step near 0.09 degrees or more; a far
// smaller one would vanish when added to a float angle, and the walk would never end.
constexpr float MAX_ARC_SEGMENTS = 4096;

// Calls `visit` with the cosine and sine at the start of an arc and at the end of each of its segments.
template <class Visit>
void WalkArc(float startAngle, float arcAngle, float step, Visit visit) {
    startAngle = std::fmod(startAngle, 360.0f);
    // fmod keeps the sign of its input, so a start of -30 becomes 330 here.
    if (startAngle < 0) startAngle += 360;
    arcAngle = std::clamp(arcAngle, -360.0f, 360.0f);
    // A negative arc is walked from its far end, so the angle only ever grows: a start of 90 with
    // an arc of -30 runs from 60 to 90.
    float angle = arcAngle < 0 ? startAngle + arcAngle : startAngle;
    const float last = angle + std::abs(arcAngle);

    // This visit happens even for an arc of zero, where the loop below does not run.
    visit(FastMath::Cos(angle), FastMath::Sin(angle));
    // The segments end on multiples of the step, so that arcs of one ellipse share their points.
    for (float end = step * std::trunc((angle + step) / step) + step; angle < last; end = angle + step) {
        // The last segment is cut short at the end of the arc. From 90 over 90 degrees with a step
        // of 8, the ends are 104, 112 and so on to 176, then 180.
        angle = std::min(end, last);
        visit(FastMath::Cos(angle), FastMath::Sin(angle));
    }
}

std::optional<PointF> Crossing(const std::array<PointF, 2>& a, const std::array<PointF, 2>& b) {
    return MorvoMath::CheckHitLine(a[0].X, a[0].Y, a[1].X, a[1].Y, b[0].X, b[0].Y, b[1].X, b[1].Y);
}

}  // namespace

// Rectangles

void Graphics::FillCorners(const Box& area, StringView logName, int color, bool transform) {
    auto corners = GetTransRectGL(area.x, area.y, area.width, area.height, transform);
    DrawShape({logName, corners, MeshBuilder::QUAD_INDICES}, color);
}

void Graphics::FillRect(float x, float y, float width, float height, int color) {
    // The scope has to open before the box is built, because it may change x and y.
    RenderMatrixScope bracket(*this, x, y);
    FillCorners({x, y, width, height}, u"* FillRect", color, true);
}

void Graphics::FillClipRect(float x, float y, float width, float height) {
    // This skips both the matrix scope and the transform, so the area is taken as given.
    FillCorners({x, y, width, height}, u"* FillClipRect", WHITE, false);
}

// The right and bottom edges are not part of the area: from 2 to 5 fills a width of 3.
void Graphics::FillRectPoint(float left, float top, float right, float bottom, std::optional<int> color) {
    FillRect(left, top, right - left, bottom - top, color.value_or(color_));
}

void Graphics::ClearRect(float x, float y, float width, float height) {
    FillRect(x, y, width, height, CanvasService::Get().GetBackColor());
}

// The frame is one unit thick and lies one unit beyond the given size. A width of 10 puts the
// outer edge at x + 11 and the inner one at x + 10. The outer corners must come first, as
// OUTLINE_INDICES counts on it.
void Graphics::DrawRect(float x, float y, float width, float height, std::optional<int> color) {
    RenderMatrixScope bracket(*this, x, y);
    std::array<host::Vertex, 8> corners;
    std::ranges::copy(GetTransRectGL(x, y, width + 1, height + 1), corners.begin());
    std::ranges::copy(GetTransRectGL(x + 1, y + 1, width - 1, height - 1), corners.begin() + 4);
    DrawShape({u"* DrawRect", corners, OUTLINE_INDICES}, color.value_or(color_));
}

// Taking one off makes the frame cover exactly the given size: a width of 10 ends at x + 10.
void Graphics::DrawRect2(float x, float y, float width, float height, std::optional<int> color) {
    DrawRect(x, y, width - 1, height - 1, color);
}

void Graphics::DrawRectPoint(float left, float top, float right, float bottom, std::optional<int> color) {
    DrawRect2(left, top, right - left, bottom - top, color);
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r, std::optional<int> color) {
    // The pieces below are drawn without a colour argument, so the scope sets the current colour
    // for them.
    ColorScope paint(*this, color.value_or(color_));
    // Four quarter discs and three upright strips meet edge to edge without overlapping, so a
    // translucent colour is not laid twice. This relies on 2 * r being no more than the width or
    // the height.
    const float d = 2 * r;
    FillArc(x, y, d, d, 90, 90);
    FillArc(x + width - d, y, d, d, 0, 90);
    FillArc(x + width - d, y + height - d, d, d, 270, 90);
    FillArc(x, y + height - d, d, d, 180, 90);
    FillRect(x, y + r, r, height - d);
    FillRect(x + r, y, width - d, height);
    FillRect(x + width - r, y + r, r, height - d);
}

// Lines and triangles

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth, std::optional<int> color) {
    const int argb = color.value_or(color_);
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // A thin straight line is a plain rectangle that includes both end points: from 3 to 7 it is 5
    // long. A line graph does not take this way, since it needs the outline for its joints.
    if (lineWidth == 1 && !beginLineGraph_ && (dx == 0 || dy == 0)) return FillRect(x1, y1, dx + 1, dy + 1, argb);

    const float length = std::sqrt(dx * dx + dy * dy);
    // A line without length gets a zero normal, which avoids a division by zero and collapses its
    // outline to a point.
    const float normalX = length > 0.00001f ? dy / length : 0;
    const float normalY = length > 0.00001f ? -dx / length : 0;
    auto edge = [&](float distance) {
        return std::array{PointF(x1 + distance * normalX, y1 + distance * normalY),
                          PointF(x2 + distance * normalX, y2 + distance * normalY)};
    };
    // The narrower half is whole pixels wide, which keeps straight lines crisp.
    const float half = std::trunc(lineWidth * 0.5f);
    // A width of 3 puts the minus edge 1 away and the plus edge 2 away. The outline keeps the
    // caller's coordinates, so that lines can be compared whatever the scope did to them.
    const LineOutline line{PointF(x1, y1), PointF(x2, y2), edge(-half), edge(lineWidth - half)};

    float startX = x1;
    float startY = y1;
    RenderMatrixScope bracket(*this, startX, startY);
    // The scope sees only the start point; its shift is added to the other points here.
    auto map = [&](const PointF& point) { return GetTransPointGL(point.X + (startX - x1), point.Y + (startY - y1)); };
    std::array corners{map(line.minus[0]), map(line.minus[1]), map(line.plus[1]), map(line.plus[0])};
    DrawShape({u"* DrawLine", corners, MeshBuilder::QUAD_INDICES}, argb);
    // The joint needs the previous line, so it is drawn before lastLinePoints_ is replaced.
    if (beginLineGraph_ && IsRenderGUIMode()) DrawLineJoint(line, startX - x1, startY - y1, argb);
    lastLinePoints_ = line;
}

// Fills the wedge on the outer side of the bend between the last line and this one.
void Graphics::DrawLineJoint(const LineOutline& line, float shiftX, float shiftY, int color) {
    // Only a line that starts exactly where the last one ended is joined; the comparison has no
    // tolerance.
    if (!lastLinePoints_ || lastLinePoints_->end.X != line.start.X || lastLinePoints_->end.Y != line.start.Y) return;
    const LineOutline& last = *lastLinePoints_;
    auto fill = [&](const PointF& a, const PointF& b, const PointF& c) {
        auto map = [&](const PointF& point) { return GetTransPointGL(point.X + shiftX, point.Y + shiftY); };
        std::array corners{map(a), map(b), map(c)};
        DrawShape({u"* DrawLine", corners, TRIANGLE_INDICES}, color);
    };
    // The edges cross on the inner side of the bend, so the gap is on the other side. The wedge
    // runs from the crossing to this line's first outer corner and the last line's final one.
    if (const auto inner = Crossing(line.minus, last.minus)) return fill(*inner, line.plus[0], last.plus[1]);
    if (const auto inner = Crossing(line.plus, last.plus)) fill(*inner, line.minus[0], last.minus[1]);
}

void Graphics::BeginLineGraph() {
    beginLineGraph_ = true;
    // DrawLine stores its outline outside a graph too, so without this the first line could join
    // one drawn earlier.
    lastLinePoints_.reset();
}

void Graphics::EndLineGraph() {
    beginLineGraph_ = false;
    lastLinePoints_.reset();
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, std::optional<int> color) {
    float startX = x1;
    float startY = y1;
    RenderMatrixScope bracket(*this, startX, startY);
    auto map = [&](float x, float y) { return GetTransPointGL(x + (startX - x1), y + (startY - y1)); };
    std::array corners{map(x1, y1), map(x2, y2), map(x3, y3)};
    DrawShape({u"* FillTriangle", corners, TRIANGLE_INDICES}, color.value_or(color_));
}

// Arcs

void Graphics::FillArc(float x, float y, float width, float height, float startAngle, float arcAngle,
                       std::optional<int> color) {
    RenderMatrixScope bracket(*this, x, y);
    const float rx = width / 2;
    const float ry = height / 2;
    // The middle is vertex 0, which each triangle of the fan shares.
    vertices_.assign(1, GetTransPointGL(x + rx, y + ry));
    WalkArc(startAngle, arcAngle, FILL_ARC_STEP,
            [&](float cos, float sin) { vertices_.push_back(GetTransPointGL(x + rx + rx * cos, y + ry - ry * sin)); });

    indices_.clear();
    // Four vertices give the triangles 0, 1, 2 and 0, 2, 3. An arc of zero leaves two vertices and
    // no triangle.
    for (int i = 2; i < std::ssize(vertices_); i++) indices_.insert(indices_.end(), {0, i - 1, i});
    DrawShape({u"* FillArc", vertices_, indices_}, color.value_or(color_));
}

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth) {
    RenderMatrixScope bracket(*this, x, y);
    const float rx = width / 2;
    const float ry = height / 2;
    // Larger ellipses get more segments: a width and height of 50 each give (4 + 1) * 8 + 8 = 48,
    // a step of 7.5 degrees. The lower bound keeps the step's division valid.
    const float segments = std::clamp(std::trunc(((width + height) * 2 / 50 + 1) * 8 + 8), 1.0f, MAX_ARC_SEGMENTS);
    vertices_.clear();
    WalkArc(startAngle, arcAngle, 360 / segments, [&](float cos, float sin) {
        // Points go in pairs, the inner rim at even indices and the outer rim at odd ones, which
        // the index loop below depends on.
        vertices_.push_back(GetTransPointGL(x + rx + (rx - lineWidth) * cos, y + ry - (ry - lineWidth) * sin));
        vertices_.push_back(GetTransPointGL(x + rx + rx * cos, y + ry - ry * sin));
    });

    // At zero width the two rims coincide and triangles would have no area, so in GUI mode the
    // rims are drawn as lines.
    const bool hairline = lineWidth == 0 && IsRenderGUIMode();
    indices_.clear();
    for (int i = 0; i + 3 < std::ssize(vertices_); i += 2) {
        if (hairline) {
            indices_.insert(indices_.end(), {i, i + 2, i + 3, i + 1});
        } else {
            indices_.insert(indices_.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
        }
    }
    DrawShape({u"* DrawArc", vertices_, indices_, hairline ? host::Primitive::Lines : host::Primitive::Triangles},
              color_);
}

void Graphics::DrawArc2(float x, float y, float width, float height, float startAngle, float arcAngle) {
    DrawArc(x, y, width - 1, height - 1, startAngle, arcAngle, 1);
}

}  // namespace morvo
