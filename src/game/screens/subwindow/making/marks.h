#pragma once

// How the planning windows show what suits what.

#include "game/data/fwd.h"
#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

// A word for how well two things go together.
struct Verdict {
    String word;
    int color;
};

// Red below 0 and blue above it.
int GetMarkColor(int mark);
// Absent for a pair that the player has not tried.
std::optional<Verdict> GetPairingVerdict(const GenruData& genru, const ThemeData& theme);
std::optional<Verdict> GetPairingVerdict(const SetData& set, const ThemeData& theme);
// The footer's question: what goes with `partner`? And its answer.
void DrawPairingQuestion(Graphics& g, const Window& window, const String& partner);
void DrawPairingAnswer(Graphics& g, const Window& window, const std::optional<Verdict>& verdict);

// A talent's two tags, side by side.
void DrawTalentTags(Graphics& g, const Rect& line, const JobData& job, const GenruData& genru, const ThemeData& theme);

// How a talent takes being cast: a RESBODY_* pose, its frame and GOBJPFLAG_* bits.
struct Reaction {
    int pose;
    int frame = 0;
    int face = 0;
};
// `tokui` is a JobData::TOKUI_*.
Reaction GetCastReaction(int tokui, int neutralPose);

// Whether the lists show marks in place of levels and popularity, and the soft key that switches them.
bool ShowsMarks();
void UpdateViewSwitch(int slot);

}  // namespace quendrast::windows
