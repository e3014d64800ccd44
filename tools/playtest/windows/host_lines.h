#pragma once

#include <string>
#include <vector>

#include "core/base.h"
#include "playtest/line_break_faults.h"
#include "playtest/windows/commands.h"

namespace quendrast::playtest {

// Lays out every line that the host of the awards show may say, for every award, won by the station of that name
// with the programme of that title, in the show's message box; adds how the lines break there to `found`, and where
// they part one of `names`. Only a language of the Japanese style breaks lines between any two characters, so only it
// is looked at.
void ReadHostLines(std::vector<WindowTextFault>& found, const morvo::String& station, const morvo::String& title,
                   const std::string& size, const NameList& names);

}  // namespace quendrast::playtest
