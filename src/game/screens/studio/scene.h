#pragma once

#include "game/base.h"
#include "graphics/rectangle.h"

namespace morvo {
class Graphics;
class ResourceManager;
}  // namespace morvo

namespace quendrast {

class AppData;
class Building;
class Map;
class MapChip;

// Draws the office, the studio or the expo hall into the studio screen's off-screen layer. Nothing is sorted here:
// each picture gets a depth, which is its cell's y times 100 plus an offset, and larger depths are in front.
class Scene {
public:
    Scene();
    void Init();

    // No window is open over the map.
    bool Active() const;
    // The tint of the time slot that a week stands for, `frame` ticks after it began.
    static int GetBlendColor(int week, int frame);

    // What stays until the layer is reset: floors, ground and furniture that never moves.
    void StaticRender(Graphics& g, Map& map, int ofsX, int ofsY);
    // What is drawn every frame: the other furniture and the people, whose sprites it first brings up to date.
    void DynamicRender(Graphics& g, Map& map);
    void Render(Graphics& g, Map& map);
    void RenderEffect(Graphics& g);
    // Where the balloons of the last picture stand, in the map's units, so that marks drawn over the map can keep
    // clear of them.
    const Vector<RectangleF>& GetBalloonReaches() const { return balloonReaches_; }

    void RenderGround(Graphics& g, Map& map);
    void RenderMapchips(Graphics& g, Map& map, bool dynamic);
    // One model at one cell. `depth` serves the models that have no rule of their own.
    void RenderMapChip(Graphics& g, int x, int y, int depth, MapChip& chip, int modelId, int frame);

    // The things on the desk at a cell. It also moves a staff desk's state along.
    void DrawLayout(Graphics& g, MapChip& chip, int depth);
    static void DrawLayout(Graphics& g, const Building& parent, ResourceManager& res, int x, int y, int depth,
                           int sebid, int frame);

private:
    void RenderStands(Graphics& g, Map& map, bool dynamic);
    void RenderModel(Graphics& g, Map& map, MapChip& cell);

    Ptr<AppData> apdat_;
    Vector<RectangleF> balloonReaches_;
};

}  // namespace quendrast
