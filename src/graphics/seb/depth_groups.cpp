/*
 * Splits the layers of a frame into groups that share one depth, and draws each group at that
 * depth. A marker layer ends the group before it and gives the depth for the layers after it.
 * GetDepthInfo groups a frame on the first request and keeps the result in depthInfoList_, from
 * which RenderGroups reads when it draws all layers. The depth has to be set on the context before
 * the layers of a group are drawn.
 */
#include "graphics/graphics.h"
#include "graphics/seb.h"
#include "graphics/seb/seb_data.h"

namespace morvo {
namespace {

void PlaceAtLine(DepthInfo& group, const Sprite& marker) {
    group.CreateDepthLines(marker, group.scale);
    group.depth = group.depthLines[DepthInfo::DLINE_X1];
    for (int i = 0; i < group.depthLines.Size(); i += 2) group.depth = std::min(group.depth, group.depthLines[i]);
}

// A marker's height is its depth; one that is a single pixel high means its own y.
void PlaceAtPoint(DepthInfo& group, const Sprite& marker, int ignoreDepth) {
    group.x = marker.X + marker.W / 2;
    group.y = marker.Y + marker.H - 1;
    const int depth = marker.H == 1 ? marker.Y : marker.H;
    // The group then keeps the default depth and stays marked as default, though x and y are set.
    // Otherwise a marker 12 high at scale 2 gives 24, and one a single pixel high at Y 40 gives
    // 80.
    if (depth == ignoreDepth) return;
    group.depth = group.scale * depth;
    group.isDefaultDepth = false;
}

}  // namespace

void DepthInfo::CreateDepthLines(const Sprite& sp, int lineScale) {
    depthLines.Clear();
    auto add = [&](int dx, int dy) {
        if (dx != 0 || dy != 0)
            depthLines.AddAll(std::array{sp.X, sp.Y * lineScale, sp.X + dx, (sp.Y + dy) * lineScale});
    };
    // Both segments start at the sprite's position, and only y is scaled: X 10, Y 20, U 5, V 3 at
    // scale 2 give 10, 40, 15, 46.
    add(sp.U, sp.V);
    add(sp.W, sp.H);
    // PlaceAtLine reads an entry straight away, so the list must not stay empty when both segments
    // have no length.
    if (depthLines.IsEmpty()) depthLines.Resize(DLINE_SIZE);
}

Rect DepthInfo::GetBoundingRect(int atX, int atY) const {
    return {atX + (seb_->IsFlipHorizontal() ? MirrorStart(bound.X, bound.Width) : bound.X),
            atY + (seb_->IsFlipVertical() ? MirrorStart(bound.Y, bound.Height) : bound.Y), bound.Width, bound.Height};
}

const Array<DepthInfo>& Seb::GetDepthInfo(int frame, int scale, int defaultDepth, int ignoreDepth) {
    static const Array<DepthInfo> NONE;
    frame = GetRemoveFlipFrame(frame);
    if (frame < 0 || frame >= maxFrame_) return NONE;

    depthInfoList_.resize(maxFrame_);
    auto& groups = depthInfoList_[frame];
    // The default and ignored depths count only here, on the first request for a frame; later
    // calls get the kept groups whatever they pass.
    if (!groups)
        groups = GroupLayers(frame, scale, defaultDepth == UNSET_DEPTH ? defaultDepth_ : defaultDepth, ignoreDepth);
    for (DepthInfo& group : *groups) {
        // Goes back to the unscaled depth first: 24 at scale 2 becomes 12, then 36 at scale 3.
        if (group.scale != scale) group.depth = Div(group.depth, std::exchange(group.scale, scale)) * scale;
    }
    return *groups;
}

Array<DepthInfo> Seb::GroupLayers(int frame, int scale, int defaultDepth, int ignoreDepth) const {
    DepthInfo blank(*this);
    blank.scale = scale;
    blank.depth = defaultDepth * scale;
    blank.isDefaultDepth = true;

    Array<DepthInfo> groups;
    DepthInfo group = blank;
    BoxUnion shown;
    auto close = [&](int end) {
        group.length = end - group.start;
        const Rect box = shown.GetBox();
        if (!shown.IsEmpty()) group.SetBoundingRect(box.X, box.Y, box.Width + 1, box.Height + 1);
        // Two markers in a row, or one on the last layer, leave a group without layers, which is
        // dropped.
        if (group.length > 0) groups.Add(group);
        group = blank;
        // Steps over the marker itself, so that it belongs to no group and is not drawn with one.
        group.start = end + 1;
        shown = {};
    };
    for (int layer = 0; layer < GetLayersNum(); layer++) {
        const Sprite sprite = GetSprite(frame, layer);
        if (sprite.IsDepthMarker()) {
            close(layer);
            sprite.TexId == TEXID_HIDELINE ? PlaceAtLine(group, sprite) : PlaceAtPoint(group, sprite, ignoreDepth);
        } else if (sprite.IsVisible()) {
            shown.Add(sprite.X, sprite.Y, sprite.W, sprite.H);
        } else if (layer == group.start) {
            // Only leading invisible layers are cut off; one between visible layers stays in the
            // group. Visible, marker, empty, visible gives a group at layer 0 and another at layer
            // 3.
            group.start++;
        }
    }
    close(GetLayersNum());
    return groups;
}

void Seb::RenderGroups(Graphics& g, const PointF& pos, std::optional<float> depth, int frame, int layer,
                       std::optional<int> anchor) {
    auto draw = [&](int shown) {
        anchor ? DrawAnchor(g, pos.X, pos.Y - pos.H, frame, shown, *anchor)
               : Draw(g, pos.X, pos.Y - pos.H, frame, shown);
    };
    const float base = depth.value_or(pos.Y);
    if (layer != ALL_LAYERS) {
        // A single layer is drawn at the base depth alone, without the depth of the group it
        // belongs to.
        g.SetDepth(base);
        return draw(layer);
    }
    // Asking at scale 1 rescales the kept groups, so a list that a caller got at another scale
    // changes with this draw.
    for (const DepthInfo& group : GetDepthInfo(frame, 1)) {
        g.SetDepth(base + group.depth);
        for (int shown = group.start; shown <= group.GetLast(); shown++) draw(shown);
    }
}

void Seb::RenderLayer(Graphics& g, const PointF& pos, std::optional<float> depth, int frame, int layer) {
    RenderGroups(g, pos, depth, frame, layer, std::nullopt);
}

void Seb::Render(Graphics& g, const PointF& pos, float depth, int frame, const DepthInfo& di) {
    // The group's depth is added as it stands, at the scale it was last requested with.
    g.SetDepth(di.depth + depth);
    for (int layer = di.start; layer <= di.GetLast(); layer++) Draw(g, pos.X, pos.Y - pos.H, frame, layer);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int anchor) {
    PushThisFrameRender();
    RenderAnchor(g, pos, depth, currentFrame_, anchor);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int anchor) {
    RenderGroups(g, pos, depth, frame, ALL_LAYERS, anchor);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int layer, int anchor) {
    RenderGroups(g, pos, depth, frame, layer, anchor);
}

}  // namespace morvo
