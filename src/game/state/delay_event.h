#pragma once

#include "game/base.h"
#include "game/data/fwd.h"
#include "game/data/script.h"
#include "game/state/fwd.h"

namespace quendrast {

// The rest of an event script, waiting for a window to close, for an hour of the day or for some ticks to pass.
class DelayEvent {
public:
    DelayEvent() = default;
    DelayEvent(ScriptRef script, int line, int wait, int hour, int chara, String args, Array<int> argi,
               Ptr<SCommandData> scmd);

    // Lets one tick pass at this hour of the day. True when the script is due.
    bool Tick(int hour);

    // A table's script is saved as its id, so that a loaded game goes on with the current version of it.
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    int delayId_ = -1;  // see AppData::GetDelayId()
    int line_ = 0;      // where it goes on
    int wait_ = 0;      // in ticks
    int hour_ = -1;     // the wait does not begin before this hour; -1 for at once
    int chara_ = -1;    // the default speaker to restore
    ScriptRef script_;
    String args_;
    Array<int> argi_;
    int scmdId_ = -1;  // the studio command that it runs for
};

}  // namespace quendrast
