#pragma once

// The map's picture, and what is laid over it.

#include "core/base.h"
#include "core/geometry/rect.h"

namespace morvo {
class Graphics;
class Offscreen;
}  // namespace morvo

namespace quendrast {

class GameForm;
class Human;

namespace studio {

inline constexpr int FADE_FRAMES = 20;  // each way
inline constexpr int BONUS_PAUSE_FRAMES = 40;

// ---- frame.cpp ----

// Whether the history ticker runs along the top of the view.
bool ShowsTicker(const GameForm& form);
// Makes the view as large as the game view allows.
void FitViewToScreen(GameForm& form);
// The layer that the map is rendered into. The form must dispose of it.
morvo::Ref<morvo::Offscreen> CreateWorldLayer(GameForm& form);

// ---- overlays.cpp ----

// The narrator's booth and the cameras' close-ups, down the left edge.
void DrawSkillInserts(GameForm& form, morvo::Graphics& g);
// The pieces of the map's picture that the cameras' close-ups enlarge, in the picture's units.
morvo::Array<morvo::Rect> GetCloseUpSources(const GameForm& form);
// The crew on location, while a programme is planned.
void DrawLocationWindow(GameForm& form, morvo::Graphics& g);
// Where the marks over people's heads stand, as DrawParamUpMarks draws them, in the screen's units.
struct MarkPlace {
    morvo::Ptr<const Human> human;
    int x = 0;
    int y = 0;
};
morvo::Array<MarkPlace> PlaceParamUpMarks(const GameForm& form);
void DrawParamUpMarks(GameForm& form, morvo::Graphics& g);
// Into the map's layer, behind the sponsor's presentation.
void DrawSponsorSilhouette(GameForm& form, morvo::Graphics& g);

// ---- showtime.cpp ----

// Counts up the audience of the coming shoot.
void DrawAudiencePanel(GameForm& form, morvo::Graphics& g);
// The curtains and the banner with which a shoot begins.
void DrawShootingBanner(GameForm& form, morvo::Graphics& g);

}  // namespace studio
}  // namespace quendrast
