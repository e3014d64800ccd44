#pragma once

// Shorthands for the studio screen's source files. No header includes this one.

#include "core/math/graph.h"
#include "game/data/util.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/sim/support.h"
#include "shell/canvas.h"
#include "shell/input/keys.h"
#include "storage/property.h"

namespace quendrast::studio {

using namespace sim;

inline std::int64_t& SaveLong(int slot) { return Game().save_->lngs[slot]; }
inline int& SystemInt(int slot) { return Game().sysSave_->ints[slot]; }
inline const String& StationName() { return Game().save_->strs[SAVES_NAME]; }
inline bool IsFastModeOpen() { return SystemInt(SYSSAVEI_OPEN_HIGHSPEED) != 0; }
inline bool IsHighQuality() { return SaveInt(SAVEI_QUALITY) == QUALITY_HIGH; }

// The soft key that switches to the other game speed.
inline const String& SpeedLabel() {
    return softLabels_[SaveInt(SAVEI_GAME_SPEED) == 0 ? SOFT_KOUSOKU_ON : SOFT_KOUSOKU_OFF];
}

// The programme in production and the studio map. Both throw when there is none.
inline Bangumi& Programme() { return *Game().bangumi_; }
inline Map& Stage() { return *Game().mapS_; }

// The newest programmes, which are the only ones that can be on air.
inline int OnAirCount() { return std::min(Game().bangumiList_.Size(), AppData::ON_AIR_MAX); }

// Runs an event unless it has run before. True if it ran now.
bool RunOnce(int eventId, const ScriptText& args = std::nullopt);
// The text argument of an event, from its pieces.
String JoinArgs(std::initializer_list<StringView> pieces);
// Puts a line on the ticker.
void Announce(const String& text);
// A window about a programme, not yet pushed.
Ref<SubForm> MakeWindow(int type, const Ref<Bangumi>& subject);

// Moves all effect lists on by a tick.
void UpdateEffects();
// Moves on the highlights of the programme's parameters that have just risen.
void UpdateParamFlashes(Bangumi& bangumi);

// Counts up, and stays at the largest int.
inline void CountUp(int& counter) { counter += counter < std::numeric_limits<int>::max() ? 1 : 0; }
// The remainder that is never negative.
inline int Wrap(int value, int size) { return (Mod(value, size) + size) % size; }
// -1, 0 or 1 from two opposite keys as they repeat. The first wins.
int RepeatedStep(Canvas& canvas, int backKey, int forwardKey);

template <class List, class Test>
bool AnyOf(const List& list, Test test) {
    return std::any_of(list.begin(), list.end(), test);
}

}  // namespace quendrast::studio
