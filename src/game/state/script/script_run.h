// What the files of the script interpreter share. Nothing outside this folder needs it.
#pragma once

#include "game/state/app_data.h"

namespace quendrast {

// Whether a run goes on with its next line, or has handed the rest of its script to somebody else.
enum class Flow { Next, Stop };

// A script in the middle of being run.
struct ScriptRun {
    const ScriptLine& Line() const { return (*script)[index]; }
    // The continuation that would run `rest` from `line` with this run's speaker and arguments.
    Ref<DelayEvent> Continuation(ScriptRef rest, int line, int wait, int hour, Ptr<SCommandData> command) const;
    // Puts `rest` on the run's list, to go on from `line` after `wait` ticks for the same command.
    void Defer(ScriptRef rest, int line, int wait) const;

    AppData& game;
    ScriptRef script;
    DelayEventList& list;
    Ptr<SCommandData> scmd;
    int index = 0;
};

// An argument that a line may leave out.
inline int ArgOr(const ScriptLine& line, int index, int fallback) {
    return line.HasIndex(index) ? line[index] : fallback;
}

// The person whose script this is; null for anybody else's.
Ptr<Character> GetScriptOwner(const AppData& game, const ScriptRef& script);

// The studio screen shows a shoot; or that, or one of the modes in which the player places art.
bool IsShooting(const AppData& game);
bool IsStageOnShow(const AppData& game);

// ---- Furnishing the studio (studio_build.cpp, studio_clear.cpp) ----

// The ticks that the flight of a piece lasts.
int GetFlightFrames(const AppData& game);
Flow RunBuild(const ScriptRun& run);
Flow RunBuildWait(const ScriptRun& run);
void RemoveSet(Map& studio);
void MovePiecesToFront(Map& studio);
// A type of -1 removes everything that is marked as removable.
void RemovePiecesOfType(Map& studio, int type);

// ---- Moving its people (studio_cast.cpp) ----

Flow RunMove(const ScriptRun& run);
Flow RunAwaitArrival(const ScriptRun& run);
void JoinShoot(AppData& game, int charaId, int standKind, Ptr<SCommandData> scmd);
void SendHome(const Map& studio, int type, int index);

}  // namespace quendrast
