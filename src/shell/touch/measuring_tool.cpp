/*
 * Lets rectangles be drawn, resized and removed with the mouse over a surface while shift is held,
 * and shows their place and size. A rectangle is kept as two opposite points in surface units, in
 * any order, and GetPaintRect puts them in order for the other methods. Update turns button
 * presses into a chosen rectangle, whose second point then follows the mouse. Draw only reads this
 * state, and finds the handle under the mouse with the same search that Grab uses.
 */
#include "shell/touch/measuring_tool.h"

#include "graphics/scopes.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_base.h"
#include "text/font.h"

namespace morvo {
namespace {

constexpr float GRAB_RADIUS = 6;
constexpr int FONT_SIZE = 6;
constexpr int HANDLE_COLOR = Graphics::GetColorOfRGB(255, 150, 255);
constexpr int LABEL_GROUND = Graphics::GetColorOfRGB(0, 0, 0, 150);

// The ratio is a percentage: with the surface at 50 and a ratio of 200, a mouse at 250 is at (250
// - 50) * 100 / 200 = 100.
PointF MouseOn(const SurfaceBase& surface) {
    const host::Mouse mouse = HostInput().GetMouse();
    return PointF((mouse.x - surface.x_) * 100 / surface.scaleRatio_,
                  (FlipY(mouse.y) - surface.y_) * 100 / surface.scaleRatio_, 0);
}

void DrawLabel(Graphics& g, const String& text, int x, int y) {
    g.FillRect(x, y, g.StringWidth(text), g.GetFont().GetHeight(), LABEL_GROUND);
    g.DrawString(text, x, y, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
}

// Its place above the rectangle and its size below, as far as the surface has room.
void DrawMeasures(Graphics& g, const Rect& rect, int surfaceHeight) {
    const FontScope font(g, FONT_SIZE);
    const int height = g.GetFont().GetHeight();
    // With a font height of 8 and a rectangle at Y 5, the label would start at -4 and is held at
    // 0, over the rectangle. The size label is held at the lower edge in the same way.
    DrawLabel(g, Concat(rect.X, u",", rect.Y), rect.X, std::max(rect.Y - height - 1, 0));
    const String size = Concat(rect.Width, u"x", rect.Height);
    DrawLabel(g, size, rect.GetRight() - g.StringWidth(size), std::min(rect.GetBottom() + 1, surfaceHeight - height));
}

}  // namespace

void MeasuringTool::Update(SurfaceBase& surface) {
    const bool held = IsPointerDown();
    // Both buttons are followed before the early return, so a button that went down while the tool
    // was off does not count as a new press when shift follows.
    const bool grabbed = left_.WentDown(held);
    const bool removed = right_.WentDown(HostInput().GetMouse().right);
    if (!IApplication::IsPaintModeEnable() || !IsShiftHeld()) return currentPaintRect_.reset();

    const PointF mouse = MouseOn(surface);
    // Points of a rectangle stay within the surface, but the search for a handle gets the
    // unclamped position, since handles can lie just outside.
    const PointF inside(std::clamp<float>(mouse.X, 0, surface.GetGameWidth()),
                        std::clamp<float>(mouse.Y, 0, surface.GetGameHeight()), 0);
    if (grabbed) Grab(mouse, inside);
    if (removed && !IsEmpty()) {
        // Takes the chosen rectangle, which stays chosen after the button is released, or else the
        // last in the list.
        paintRects_.RemoveElementAt(currentPaintRect_.value_or(paintRects_.Size() - 1));
        // The index is stale after the removal, and the drag below must not use it.
        currentPaintRect_.reset();
    }
    if (held && currentPaintRect_) paintRects_[*currentPaintRect_][1] = inside;
}

// Takes the handle under the mouse, or starts a new rectangle.
void MeasuringTool::Grab(PointF mouse, PointF inside) {
    const std::optional<Handle> handle = GetSelectPaintPoint(mouse);
    // For a new rectangle this is the index that Add is about to fill, so it has to be taken
    // before the Add.
    currentPaintRect_ = handle ? handle->rect : paintRects_.Size();
    if (!handle) return paintRects_.Add({inside, inside});

    const Rect rect = GetPaintRect(paintRects_[handle->rect]);
    // In the same order as GetPaintHandlePoint, since handle->corner indexes both. These are the
    // true corners, as the handles sit partly outside the rectangle.
    const std::array corners{PointF(rect.X, rect.Y, 0), PointF(rect.GetRight(), rect.Y, 0),
                             PointF(rect.GetRight(), rect.GetBottom(), 0), PointF(rect.X, rect.GetBottom(), 0)};
    // The opposite corner becomes the fixed first point and the grabbed one the moving second.
    // Grabbing corner 1, top right, fixes (1 + 2) % 4 = 3, bottom left.
    paintRects_[handle->rect] = {corners[(handle->corner + 2) % corners.size()], corners[handle->corner]};
}

std::optional<MeasuringTool::Handle> MeasuringTool::GetSelectPaintPoint(PointF at) const {
    std::optional<Handle> nearest;
    // Squared distances are compared, so no root is needed: an offset of (4, 4) gives 32 and is
    // within 36, while (5, 4) gives 41 and is not.
    float best = GRAB_RADIUS * GRAB_RADIUS;
    for (int rect = 0; rect < paintRects_.Size(); rect++) {
        const auto handles = GetPaintHandlePoint(paintRects_[rect]);
        for (int corner = 0; corner < std::ssize(handles); corner++) {
            const PointF offset = handles[corner] - at;
            // An equal distance passes, so of handles in the same place the one drawn last wins.
            if (offset.Dot(offset) > best) continue;
            best = offset.Dot(offset);
            nearest = {rect, corner};
        }
    }
    return nearest;
}

Rect MeasuringTool::GetPaintRect(const Corners& points) {
    const auto snap = [](float value) { return ToInt(value + 0.1f); };
    // Sorting lets a drag cross over the fixed point: (30, 10) and (10, 40) give X 10, Y 10, width
    // 20 and height 30.
    const auto [left, right] = std::minmax({snap(points[0].X), snap(points[1].X)});
    const auto [top, bottom] = std::minmax({snap(points[0].Y), snap(points[1].Y)});
    return Rect(left, top, right - left, bottom - top);
}

std::array<PointF, 4> MeasuringTool::GetPaintHandlePoint(const Corners& points) {
    const Rect rect = GetPaintRect(points);
    // One unit out at the left and top, so that the handles sit on the outline that Draw puts
    // around the measured area.
    return {PointF(rect.X - 1, rect.Y - 1, 0), PointF(rect.GetRight(), rect.Y - 1, 0),
            PointF(rect.GetRight(), rect.GetBottom(), 0), PointF(rect.X - 1, rect.GetBottom(), 0)};
}

void MeasuringTool::Draw(Graphics& g, SurfaceBase& surface) const {
    // Nothing is highlighted while a rectangle is chosen.
    const std::optional<Handle> hovered = currentPaintRect_ ? std::nullopt : GetSelectPaintPoint(MouseOn(surface));
    for (int i = 0; i < paintRects_.Size(); i++) {
        const Rect rect = GetPaintRect(paintRects_[i]);
        g.DrawRect2(rect.X - 1, rect.Y - 1, rect.Width + 2, rect.Height + 2, Graphics::RED);
        // With no rectangle chosen the comparison is true for each index, so all of them show
        // handles while shift is held.
        if (i != currentPaintRect_ && IsShiftHeld()) {
            int corner = 0;
            for (const PointF& at : GetPaintHandlePoint(paintRects_[i])) {
                // The corner counts up for each handle even when none is hovered, because the
                // operand is evaluated either way.
                g.FillRect(at.X - 0.5f, at.Y - 0.5f, 2, 2,
                           hovered == Handle{i, corner++} ? Graphics::WHITE : HANDLE_COLOR);
            }
        }
        DrawMeasures(g, rect, surface.GetGameHeight());
    }
}

}  // namespace morvo
