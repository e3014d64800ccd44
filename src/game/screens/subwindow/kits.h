#pragma once

// Everything that a window's source file needs. No header includes this one.

#include "core/math/graph.h"
#include "game/data/records.h"
#include "game/data/util.h"
#include "game/screens/subwindow/kits/drawing.h"
#include "game/screens/subwindow/kits/game.h"
#include "game/screens/subwindow/kits/input.h"
#include "game/screens/subwindow/kits/lists.h"
#include "game/screens/subwindow/kits/notice_bars.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/subwindow/window_type.h"
#include "game/screens/surfaces/game_view.h"
#include "game/sim/programmes/bangumi.h"
#include "graphics/seb.h"
#include "shell/canvas.h"
#include "text/language.h"
#include "text/text_layout.h"
