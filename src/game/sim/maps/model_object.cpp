/*
 * Fills a placed model by looking its id up in the shared chip table, and turns the model back
 * into its id.
 */
#include "game/sim/maps/model_object.h"

#include "game/sim/support.h"

namespace quendrast {

ModelObject::ModelObject(int modelId, int frame, int parentXi, int parentYi)
    : model_(sim::Game().chipModels_[modelId]), frame_(frame), parentXi_(parentXi), parentYi_(parentYi) {}

void ModelObject::Init() {
    frame_ = 0;
    parentXi_ = -1;
    parentYi_ = -1;
}

int ModelObject::GetModelId() const { return sim::IdOrNone(model_); }

}  // namespace quendrast
