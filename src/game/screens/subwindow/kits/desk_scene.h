#pragma once

#include "game/data/fwd.h"
#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

// The layers of RESGAME_PC that go behind and in front of the person who uses it.
inline constexpr int PC_BACK_LAYER = 1;
inline constexpr int PC_FRONT_LAYER = 3;

// The window of its chara_'s work on a programme parameter, whose icon stands before the heading unless it is -1.
Window DrawDeskWindow(Graphics& g, SubForm& form, const String& heading, int color, int param);

// A staff member who faces the player from a chair and a desk like those of the office. Its parts are declared from
// back to front.
class DeskScene {
public:
    // (x, y) is the floor under the person.
    DeskScene(Graphics& g, const Character& person, int x, int y);

    // The flames of somebody who is giving their all, for the first frames of the effort.
    void DrawFlames(int frame) const;
    void DrawChair() const;
    void DrawDesk() const;
    void DrawPaper() const;
    void DrawComputer(int layer) const;
    // `frame` is a SIT_* and `face` holds GOBJPFLAG_* bits.
    void DrawPerson(int frame, int face = 0) const;
    // All of the above but the flames and the paper.
    void DrawAtComputer(int frame, int face = 0) const;

    // 1 while the arms of somebody in flames are up, to add to a SIT_* frame.
    static int GetArmSwing(int frame);

private:
    float GetSeatY() const;
    Point GetToolPoint() const;

    Graphics& g_;
    const Character& person_;
    int x_;
    int y_;
    const ChipModel& chair_;
    const ChipModel& desk_;
};

}  // namespace quendrast::windows
