/*
 * Passes a request to the companion and turns its reply into a result and an optional bonus, both
 * given to the listener before the call returns.
 */
#include "game/online/install/ib_helper.h"

#include "core/log.h"
#include "platform/morvo_plugin.h"

namespace quendrast {

void IbHelper::LaunchBonusFlow(const String& data, int requestCode, const OnIbBonusFinished& listener) const {
    const MorvoPlugin::BonusReply reply = MorvoPlugin::LaunchBonusFlow(data, requestCode);
    IbResult result{reply.code, reply.message};
    Ref<BonusItem> bonus;
    try {
        if (reply.bonus) bonus = MakeRef<BonusItem>(*reply.bonus);
    } catch (const std::exception& e) {
        // This replaces the companion's own code, and the bonus stays null because MakeRef threw
        // before the assignment.
        result = {IBHELPER_BAD_RESPONSE, u"Failed to read install bonus data."};
        LogError(result.message_);
        LogError(MessageOf(e));
    }
    if (listener) listener(result, bonus);
}

void IbHelper::LogDebug(const String& msg) const {
    if (debugLog_) Log::Info(msg);
}

}  // namespace quendrast
