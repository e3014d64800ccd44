#pragma once

#include <string>
#include <vector>

#include "playtest/commands.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {

class Playtest;

// `open`, `leave`, `overlaps` and `rewind`: any window on its own, without playing up to it.
void AddWindowCommands(CommandTable& table);

// A fault among the texts that a window draws itself, or that a screen draws with no window open, in the game's
// language at a window size.
struct WindowTextFault {
    int type = 0;        // the window's, where `screen` is empty
    std::string screen;  // the scene whose screen was looked at
    std::string language;
    std::string size;
    bool booming = false;  // looked at while every theme booms
    std::string subject;   // the content text that the window showed, where it was given one
    TextFault fault;
    std::u16string torn;     // the name or title that a line's end parts, where the fault is that
    std::size_t parted = 0;  // where in it the line breaks
};

std::string Describe(const WindowTextFault& fault);

// Opens every window in turn on the scene midgame, at each window size, once as it is and once with every theme
// booming; then looks at the studio's own screen in midgame and at a busy shoot. Lists what their texts show.
std::vector<WindowTextFault> SweepTextFaults(Playtest& test, const std::vector<std::string>& sizes);

// Looks at the busy shoot, and at its art being removed with the cursor on its pieces and its lowest cells, at each
// window size. Lists what their texts show.
std::vector<WindowTextFault> SweepShootTexts(Playtest& test, const std::vector<std::string>& sizes);

// Shows every talk, cut-in, news item, fan letter, manual page, viewer's request with its result and critic's verdict
// of the content in the window that shows it, with the longest names that the name entry takes and the widest titles
// that the game makes put in, on the scene midgame at the window's present size, and lays out every line of the
// awards show's host in its box. Lists what their texts show, and each
// line of them that never shows whole in its box.
std::vector<WindowTextFault> SweepContentTexts(Playtest& test);

}  // namespace quendrast::playtest
