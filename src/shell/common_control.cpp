/*
 * Numbers the event ids, built-in and registered alike, in one sequence, and forwards events to
 * the control of the running application.
 */
#include "shell/common_control.h"

#include "shell/iapplication.h"

namespace morvo {
namespace {

// Also the number of the last built-in event. RegistId counts on from here, so its first id is 6;
// a new built-in event must raise this.
constexpr int BUILT_IN_EVENTS = 5;

Id MakeEventId(int value, const String& name) { return Id(value, u"morvo.CommonControl", name); }

}  // namespace

const Id CommonControl::EVT_HIDDEN = MakeEventId(1, u"EVT_HIDDEN");
const Id CommonControl::EVT_SLEEP = MakeEventId(2, u"EVT_SLEEP");
const Id CommonControl::EVT_BROWSER = MakeEventId(3, u"EVT_BROWSER");
const Id CommonControl::EVT_EXIT = MakeEventId(4, u"EVT_EXIT");
const Id CommonControl::EVT_RESUME = MakeEventId(BUILT_IN_EVENTS, u"EVT_RESUME");

Id CommonControl::RegistId(const String& name) {
    static int makeId = BUILT_IN_EVENTS;
    return MakeEventId(++makeId, name);
}

void CommonControl::DoEvent(const Id& evtId, int value, const Params& param) {
    IApplication::GetInstance().GetCommonControl()->OnEvent(evtId, value, param);
}

}  // namespace morvo
