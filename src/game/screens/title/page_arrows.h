#pragma once

#include "game/screens/surfaces/game_view.h"
#include "game/state/app_data.h"
#include "graphics/resource_manager.h"
#include "shell/input/keys.h"

namespace quendrast {

// A window's two page arrows, which nudge outward as `frame` goes on and act as the left and right keys.
inline void AddPageArrows(Graphics& g, int left, int right, int y, int frame) {
    constexpr int FRAME_LEFT = 3;
    constexpr int FRAME_RIGHT = 1;
    const Ref<Seb>& arrows = AppData::GetInstance().resCom_->seb[RESCOM_BARW];
    const int nudge = frame % 20 / 5;
    GameView::AddTouch(g, GameView::ID_DLGPAGE, left - nudge, y, arrows, FRAME_LEFT, KEYID_LEFT);
    GameView::AddTouch(g, GameView::ID_DLGPAGE, right + nudge, y, arrows, FRAME_RIGHT, KEYID_RIGHT);
}

}  // namespace quendrast
