#pragma once

#include "game/sim/people/behaviour.h"

namespace quendrast::sim {

// The face of a body part, as GOBJPFLAG_* bits.
constexpr int FACE_SMILE = GOBJPFLAG_EYE_SMILE | GOBJPFLAG_MOUTH_CLOSE;
constexpr int FACE_GRIN = GOBJPFLAG_EYE_SMILE | GOBJPFLAG_MOUTH_OPEN;
constexpr int FACE_GASP = GOBJPFLAG_EYE_SURPRISE | GOBJPFLAG_MOUTH_OPEN;

inline int GetTalkingFace(int step) { return step / 2 % 2 == 1 ? FACE_SMILE : FACE_GRIN; }
inline int GetLaughingFace(int step) { return step / 2 % 2 == 0 ? FACE_GRIN | GOBJPFLAG_WARAU_KUBI_JYOUGE : FACE_GRIN; }

// A person's body sprite while it is being worked out. It starts out standing at (x, y).
struct Figure {
    Figure(Human& person, int x, int y);

    // Shows a family of sprites, turned the way that the person faces.
    void Pose(int family) { Animate(Turned(family), counter); }
    void Animate(int seb, int time);
    void Show(int seb, int frame);
    int Turned(int family) const { return AppData::GetRotateBody(family, human.dir_); }

    // Another part at the body's position, `depth` in front of it.
    Human::PaintInfo MakePart(int seb, int frame, int depth) const;
    Human::PaintInfo MakeFlame(int depth) const;

    // Adds what all figures have in common and hands the parts, the body first, to the person.
    void Finish();

    Human& human;
    Human::PaintInfo body;
    VList<Human::PaintInfo> extras;
    int counter;  // what the poses are animated by
    int opcode;   // of the running command, or -1
    int step;     // of that command
};

// Gives a talent who stands on their mark the pose that the set has for it.
void TakeSetPose(Figure& figure);

}  // namespace quendrast::sim
