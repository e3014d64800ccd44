#pragma once

#include <optional>

#include "game/base.h"
#include "text/balloon.h"

namespace quendrast {

class AppData;

// A person's balloon on a map, placed where AppData's DrawFukidashi, DrawFukidashiShinkirokuAura and
// DrawFukidashiText draw it.
struct MapBalloon {
    Balloon balloon;
    float x = 0;
    float y = 0;
    float restY = 0;
    // How far its motion takes it above and below where it rests.
    int rise = 0;
    int sink = 0;

    // None for an id without a text.
    static std::optional<MapBalloon> Numbered(int x, int y, int fukidashiId, int time);
    static MapBalloon WithParameter(AppData& game, int x, int y, int fukidashiId, int para);
    // None for an empty text.
    static std::optional<MapBalloon> Text(int x, int y, const String& text, int color, float scale);

    // All that it may cover while it moves, for a context whose font is `font`.
    RectangleF GetReach(const Font& font) const;
    // Keeps it between two of the map's x, by sliding it sideways.
    void KeepBetween(const Font& font, float left, float right) { x = balloon.KeepBetween(font, x, left, right); }
    void Draw(Graphics& g) { balloon.Draw(g, x, y); }
};

}  // namespace quendrast
