#pragma once

#include "game/state/app_data.h"
#include "game/ui/layers.h"
#include "graphics/resource_manager.h"

namespace quendrast {

// The one-line balloon of the ratings chart and of the speciality effect.
class CaptionBalloon {
public:
    explicit CaptionBalloon(const AppData& game) : sheet_(*game.resUif_->seb[RESUIF_FUKIDASHI_BASE00]) {}

    int GetLeftCapWidth() const { return GetFrameWidth(sheet_, LEFT_CAP); }
    int GetCapsWidth() const { return GetLeftCapWidth() + GetFrameWidth(sheet_, RIGHT_CAP); }
    int GetHeight() const { return GetFrameHeight(sheet_, LEFT_CAP); }

    // The middle starts at `middleX` and is `width` wide.
    void Draw(Graphics& g, float left, float middleX, float top, int width, float tailX) const {
        sheet_.Draw(g, left, top, LEFT_CAP);
        sheet_.DrawRepeat(g, middleX, top, width, OWN_SIZE, MIDDLE);
        sheet_.Draw(g, middleX + width, top, RIGHT_CAP);
        sheet_.Draw(g, tailX, top, TAIL);
    }

private:
    static constexpr int LEFT_CAP = 0;
    static constexpr int MIDDLE = 1;
    static constexpr int RIGHT_CAP = 2;
    static constexpr int TAIL = 3;

    Seb& sheet_;
};

}  // namespace quendrast
