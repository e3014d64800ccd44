/*
 * Turns a build entry into a model, a cell and a facing, and answers questions about its
 * footprint.
 */
#include "game/data/studio/piece.h"

#include "core/geometry/dir.h"
#include "game/state/app_data.h"

namespace quendrast {

Piece::Piece(const BuildEntry& entry, int modelId)
    : model(AppData::GetInstance().chipModels_[modelId]),
      xi(entry[BUILDINFO_XI]),
      yi(entry[BUILDINFO_YI]),
      frame(model->ResolveFrame(entry[BUILDINFO_FRAME])) {}

// The anchor is the footprint's highest cell on both axes: at `xi` 5, a width of 2 covers 4 and 5.
bool Piece::Covers(int cellXi, int cellYi) const {
    return cellXi <= xi && cellXi > xi - model->GetWidthNum(frame) && cellYi <= yi &&
           cellYi > yi - model->GetHeightNum(frame);
}

int Piece::CountUsePositions() const { return model->usePos_[frame % Dir::END].Size(); }

}  // namespace quendrast
