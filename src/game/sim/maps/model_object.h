#pragma once

#include "game/sim/fwd.h"

namespace quendrast {

// A chip model placed on one cell. The cells of a larger footprint name its anchor as their parent.
struct ModelObject {
    ModelObject() = default;
    ModelObject(int modelId, int frame, int parentXi, int parentYi);

    // Makes this an unturned anchor; the model and the building stay.
    void Init();

    Ptr<ChipModel> GetModel() const { return model_; }
    int GetModelId() const;  // -1 without a model
    int GetFrame() const { return frame_; }
    bool IsParent() const { return parentXi_ == -1; }
    bool IsChild() const { return !IsParent(); }

    Ptr<ChipModel> model_;
    int frame_ = 0;
    int parentXi_ = -1;
    int parentYi_ = -1;
    Ref<Building> building_;
};

}  // namespace quendrast
