/*
 * Turns drawing coordinates into device pixels through screenMatrix_, which the transforms read.
 * That matrix joins two parts: the local matrices that callers push, and the world matrix made of
 * the origin, the scale in percent and the render rectangle. Whatever changes a part must end in
 * UpdateScreenMatrix, or later drawing uses the old product. Drawing calls can bracket themselves
 * with BeginRenderMatrix and EndRenderMatrix, which move their position into a matrix while a
 * local one is in force. The mesh transforms also turn y round, since meshes count it upward.
 */
#include <cmath>

#include "graphics/context/internals.h"
#include "graphics/mesh_manager.h"

namespace morvo {
namespace {

constexpr int LETTERBOX_SIZE = 1024;  // where there is no target image to measure
constexpr float GRAVITY_REACH = 1;

}  // namespace

// The world matrix

void Graphics::ResetMatrices() {
    localMatrixStack_.clear();
    localCoordinates_.Clear();
    renderBrackets_.Clear();
    originX_ = originY_ = 0;
    // Last, because it rebuilds both matrices from the cleared state.
    Scale(100);
}

void Graphics::UpdateWorldMatrix() {
    const float scale = scale_ / 100;
    // Scales the origin too, but not the render rectangle, which is in device pixels already: at
    // scale 50, origin 20 and left 8, x = 100 becomes 120 * 0.5 + 8 = 68.
    worldMatrix_.SetTranslate(originX_, originY_)
        .PostScale(scale, scale)
        .PostTranslate(renderRect_.left, renderRect_.top);
    UpdateScreenMatrix();
}

void Graphics::UpdateScreenMatrix() {
    screenMatrix_ = localMatrixStack_.empty() ? worldMatrix_ : GetLocalMatrix().PostConcat(worldMatrix_);
}

void Graphics::Scale(float scaleRatio) {
    scale_ = scaleRatio;
    UpdateWorldMatrix();
}

void Graphics::SetRenderRect(int x, int y, int w, int h) {
    auto toPixels = [&](int value) { return ToInt(scale_ * value / 100 + 0.01f); };
    renderRect_ = {toPixels(x), toPixels(y), toPixels(x) + toPixels(w), toPixels(y) + toPixels(h)};
    SetOrigin(0, 0);
    ClearClip();
}

void Graphics::ClearRenderRect() {
    renderRect_ = {0, 0, width_, height_};
    SetOrigin(0, 0);
    ClearClip();
}

void Graphics::Screen(int w, int h) {
    const int targetWidth = render_ ? render_->width_ : LETTERBOX_SIZE;
    const int targetHeight = render_ ? render_->height_ : LETTERBOX_SIZE;
    {
        ScopedValue untransformed(screenMatrix_, Matrix());
        SetRenderMode(OP_ADD, 128, 127);
        SetColor(BLACK);
        FillRect(0, 0, targetWidth, targetHeight);
        SetRenderMode();
    }
    // Centres the area: 960 x 640 on a target of 1280 x 720 starts at (160, 40).
    SetRenderRect((targetWidth - w) / 2, (targetHeight - h) / 2, w, h);
}

void Graphics::SetOrigin(float x, float y) {
    originX_ = x;
    originY_ = y;
    UpdateWorldMatrix();
}

void Graphics::PushOrigin() { originStack_.Push(PointF(originX_, originY_)); }

void Graphics::PushOrigin(float x, float y, bool concat) {
    PushOrigin();
    SetOrigin(concat ? originX_ + x : x, concat ? originY_ + y : y);
}

void Graphics::PopOrigin() {
    if (const auto origin = originStack_.Pop()) SetOrigin(origin->X, origin->Y);
}

// Local matrices

void Graphics::PushMatrix(const Matrix& matrix) {
    // The second value is the product of the levels beneath, taken before this one is added, so
    // GetLocalMatrix needs a single multiplication however deep the stack is.
    localMatrixStack_.push_back({matrix, GetLocalMatrix()});
    UpdateScreenMatrix();
}

void Graphics::PopMatrix() {
    if (!localMatrixStack_.empty()) {
        localMatrixStack_.pop_back();
    } else if (Config::PRINT) {
        Log::Info(u"PopMatrix の呼び出し回数が PushMatrix を超えています");
    }
    UpdateScreenMatrix();
}

// A block's level may have gone with a PopMatrix or ClearLocalMatrix inside it, so both of these forgive an index
// beyond the stack.
void Graphics::InsertMatrix(int index, const Matrix& matrix) {
    index = std::clamp(index, 0, static_cast<int>(localMatrixStack_.size()));
    localMatrixStack_.insert(localMatrixStack_.begin() + index, {matrix, {}});
    UpdateOuterMatrices(index);
}

void Graphics::RemoveMatrix(int index) {
    // Must come before the clamp, whose upper bound would be -1 here.
    if (localMatrixStack_.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(localMatrixStack_.size()) - 1);
    localMatrixStack_.erase(localMatrixStack_.begin() + index);
    UpdateOuterMatrices(index);
}

void Graphics::UpdateOuterMatrices(int from) {
    // Goes upward, because each level's outer is made from the finished one beneath.
    for (int i = from; i < std::ssize(localMatrixStack_); i++) {
        Matrix& outer = localMatrixStack_[i].outer;
        i == 0 ? outer.Reset() : outer.SetConcat(localMatrixStack_[i - 1].local, localMatrixStack_[i - 1].outer);
    }
    UpdateScreenMatrix();
}

void Graphics::ClearLocalMatrix() {
    localMatrixStack_.clear();
    UpdateScreenMatrix();
}

// Replaces the top local matrix or, with none pushed, the world matrix, which then lasts until the
// origin or scale is next set. No outer needs an update, since none is built on the top level.
void Graphics::SetMatrix(const Matrix& matrix) {
    (localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().local) = matrix;
    UpdateScreenMatrix();
}

Matrix Graphics::GetMatrix() const { return localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().local; }

Matrix Graphics::GetLocalMatrix() const {
    if (localMatrixStack_.empty()) return {};
    const LocalMatrix& top = localMatrixStack_.back();
    return localMatrixStack_.size() == 1 ? top.local : Matrix().SetConcat(top.local, top.outer);
}

// Local coordinate blocks

void Graphics::BeginLocalCoordinationAt(float x, float y) {
    const auto enclosing = localCoordinates_.Top();
    // A nested block goes above the levels that stood when the enclosing one was opened, and below
    // those pushed since. With two matrices pushed, the first block enters at 0 and notes a size
    // of 3; after one more push, the next enters at 3.
    const int level = enclosing ? enclosing->begin_ : 0;
    InsertMatrix(level, Matrix::Translate(x, y));
    localCoordinates_.Push({static_cast<int>(localMatrixStack_.size()), level});
}

void Graphics::BeginLocalCoordination(float& x, float& y) {
    // Without a local matrix no block opens and x and y keep their values; otherwise the matrix
    // takes the position over and they become 0.
    if (!CheckLocalMatrix()) return;
    BeginLocalCoordinationAt(x, y);
    x = y = 0;
}

void Graphics::BeginLocalCoordination(int& x, int& y) {
    if (!CheckLocalMatrix()) return;
    BeginLocalCoordinationAt(x, y);
    x = y = 0;
}

void Graphics::BeginLocalCoordination(float& x) {
    float y = 0;
    BeginLocalCoordination(x, y);
}

void Graphics::BeginLocalCoordination(int& x) {
    int y = 0;
    BeginLocalCoordination(x, y);
}

void Graphics::EndLocalCoordination() {
    if (const auto block = localCoordinates_.Pop()) RemoveMatrix(block->index_);
}

// Returns whether a bracket was pushed, and EndRenderMatrix belongs to a true result alone.
bool Graphics::BeginRenderMatrix(float& x, float& y) {
    if (!CheckLocalMatrix()) return false;
    RenderBracket bracket;
    if (x != 0 || y != 0) {
        bracket = {worldMatrix_, CheckLocalCoordinate()};
        if (bracket.opensBlock) {
            BeginLocalCoordinationAt(x, y);
        } else {
            worldMatrix_.PreTranslate(x, y);
            UpdateScreenMatrix();
        }
        x = y = 0;
    }
    // Pushed for a zero offset too, with no world saved, so that each end meets its own begin.
    renderBrackets_.Push(bracket);
    return true;
}

void Graphics::EndRenderMatrix() {
    const auto bracket = renderBrackets_.Pop();
    if (!bracket || !bracket->world) return;
    worldMatrix_ = *bracket->world;
    bracket->opensBlock ? EndLocalCoordination() : UpdateScreenMatrix();
}

void Graphics::BeginStretchArea(int& x, int& width, int widthMin) {
    if (width >= widthMin) return;
    // For a width of 50 and a minimum of 100 the scale is 0.5: the caller draws 100 wide from x =
    // 0 and it comes out 50 wide.
    stretchArea_ = StretchArea{x, width, widthMin, static_cast<float>(width) / widthMin};
    PushMatrix(Matrix::Scale(stretchArea_->scale, 1));
    BeginLocalCoordination(x);
    width = widthMin;
}

void Graphics::EndStretchArea() {
    if (!stretchArea_) return;
    // The block lies beneath the scale matrix and is removed by its index; PopMatrix then takes
    // the scale off the top.
    EndLocalCoordination();
    PopMatrix();
    stretchArea_.reset();
}

// Transforms

RectangleF Graphics::GetTransRect(const RectangleF& rect) const {
    // Maps two opposite corners, which is exact for moves and scales; a rotation gives the box
    // between those two points, not the bounds of the turned rectangle.
    RectangleF mapped = rect;
    screenMatrix_.MapPoints(mapped.left, mapped.top);
    screenMatrix_.MapPoints(mapped.right, mapped.bottom);
    return mapped;
}

RectangleF Graphics::GetTransRect(float x, float y, float width, float height) const {
    return GetTransRect({x, y, x + width, y + height});
}

RectangleF Graphics::GetTransRectGUI(const RectangleF& rect) const {
    const RectangleF mapped = GetTransRect(rect);
    return {mapped.left - clipRegion_.left, mapped.top - clipRegion_.top, mapped.right - clipRegion_.left,
            mapped.bottom - clipRegion_.top};
}

RectangleF Graphics::GetTransRectGUI(float x, float y, float width, float height) const {
    return GetTransRectGUI({x, y, x + width, y + height});
}

PointF Graphics::GetTransPoint(float x, float y) const {
    screenMatrix_.MapPoints(x, y);
    return PointF(x, y);
}

PointF Graphics::GetTransPointGUI(float x, float y) const {
    screenMatrix_.MapPoints(x, y);
    return PointF(x - clipRegion_.left, y - clipRegion_.top);
}

// Static meshes hang down from 0, so that they survive a change of their layer's height.
float Graphics::GetFlipHeight() const { return GetMeshManager().IsDynamic() ? height_ : 0; }

host::Vertex Graphics::GetTransPointGL(float x, float y) const {
    screenMatrix_.MapPoints(x, y);
    // A point at 30 in a context 480 high gives 450 in a dynamic mesh and -30 in a static one.
    return {.x = x, .y = GetFlipHeight() - y};
}

std::array<host::Vertex, 4> Graphics::GetTransRectGL(float x, float y, float width, float height,
                                                     bool transform) const {
    const float flipHeight = GetFlipHeight();
    auto corner = [&](float cornerX, float cornerY) {
        if (transform) screenMatrix_.MapPoints(cornerX, cornerY);
        return host::Vertex{.x = cornerX, .y = flipHeight - cornerY};
    };
    // Clockwise from the top left, the order by which GetImageCorners hands out u and v.
    return {corner(x, y), corner(x + width, y), corner(x + width, y + height), corner(x, y + height)};
}

// Gravity points

std::optional<Graphics::GravityPoint> Graphics::GetGravityPoint(float x, float y) const {
    for (const GravityPoint& point : gravityPoints_) {
        if (std::abs(point.Point.X - x) <= GRAVITY_REACH && std::abs(point.Point.Y - y) <= GRAVITY_REACH) return point;
    }
    return std::nullopt;
}

void Graphics::AddGravityPoint(float x, float y, float toX, float toY) {
    // A point already within reach stays as it is, so the first target wins.
    if (!GetGravityPoint(x, y)) gravityPoints_.push_back({PointF(x, y), PointF(toX, toY)});
}

}  // namespace morvo
