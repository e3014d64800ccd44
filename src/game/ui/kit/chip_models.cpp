// Studio art as the build menus show it.
#include "game/data/studio/chip_model.h"
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"

namespace quendrast {
namespace {

constexpr int HALF_CELL = 8;
// The images below this one are the ground that a model stands on.
constexpr int FIRST_RAISED_IMAGE = 5;
// This model shows nothing but its second layer.
constexpr int MODEL_UPPER_LAYER_ONLY = 86;
// From the bottom of a picture's box up to the model's anchor.
constexpr int FOOT_HEIGHT = 19;
constexpr int FOOT_HEIGHT_LARGE = 15;

// Where the model's anchor goes if its footprint is to stand in the middle of `box`, before the shift for its shape.
int CenterFootprint(const ChipModel& model, const Rect& box) {
    return box.GetCenter().X - (model.GetWidthNum() + model.GetHeightNum()) * HALF_CELL / 2;
}

// The panel's picture is larger than any panel. Each corner is cut out of it, so it fits without being scaled.
void DrawPanelCorners(Graphics& g, Seb& picture, bool active, const Rect& panel, int topHeight) {
    const int frame = active ? 0 : 1;
    const Rect size = picture.GetBRect(frame);
    const int half = panel.Width / 2;
    const FillScope fill(g);
    for (const bool lower : {false, true}) {
        for (const bool right : {false, true}) {
            const ImageClipScope clip(g, panel.X + (right ? half : 0), panel.Y + (lower ? topHeight : 0),
                                      right ? panel.Width - half : half, lower ? panel.Height - 3 : topHeight);
            picture.Draw(g, right ? panel.GetRight() - size.Width : panel.X,
                         lower ? panel.GetBottom() - size.Height : panel.Y, frame);
        }
    }
}

}  // namespace

void AppData::DrawChipModel(Graphics& g, const ChipModel& model, float x, float y, int frame, int layer) {
    const Ref<Seb> seb = model.GetSeb();
    if (model.id_ == MODEL_UPPER_LAYER_ONLY) layer = 1;
    if (layer != Seb::ALL_LAYERS) return seb->Draw(g, x, y, frame, layer);
    for (int i = 0; i < seb->GetLayersNum(); i++) {
        if (seb->GetSprite(frame, i).TexId >= FIRST_RAISED_IMAGE) seb->Draw(g, x, y, frame, i);
    }
}

void AppData::DrawChipModel(Graphics& g, const ChipModel& model, float x, float y) {
    DrawChipModel(g, model, x, y, model.frame_);
}

void AppData::DrawChipModel(Graphics& g, const ChipModel& model, const Rect& rect, int offY) {
    const int columns = model.GetWidthNum();
    const int rows = model.GetHeightNum();
    const int cells = columns > rows ? columns - 1 : columns == rows ? 1 : 0;
    const ClipScope clip(g, rect.X, rect.Y, rect.Width, rect.Height);
    DrawChipModel(g, model, CenterFootprint(model, rect) + cells * HALF_CELL, rect.GetBottom() + offY - FOOT_HEIGHT);
}

void AppData::DrawBuildPanel(Graphics& g, int x, int y, int w, int h, bool active) {
    DrawPanelCorners(g, *resUif_->seb[RESUIF_BUILD_UI], active, {x, y, w, h}, 14);
}

Rect AppData::DrawBuildPanel(Graphics& g, int x, int y, int w, int h, bool active, const ChipModel& model) {
    const Rect panel(x, y, w, h);
    DrawPanelCorners(g, *resUif_->seb[RESUIF_BUILD_UI], active, panel, 3);

    const Rect inner = GUtil::ContractRect(panel, 2);
    const int columns = model.GetWidthNum();
    const int rows = model.GetHeightNum();
    const bool wide = columns >= rows;
    const bool large = wide && (rows >= 3 || columns >= 5);
    DrawChipModel(g, model, CenterFootprint(model, inner) + (wide ? (columns - 1) * HALF_CELL : 0),
                  inner.GetBottom() - (large ? FOOT_HEIGHT_LARGE : FOOT_HEIGHT));
    return panel;
}

}  // namespace quendrast
