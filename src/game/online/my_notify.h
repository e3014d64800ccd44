#pragma once

#include "game/base.h"
#include "platform/services/notify_manager.h"

namespace quendrast {

// The game's notifications: it schedules none, and discards whatever arrives.
class MyNotify : public NotifyManager {
public:
    static NotifyManager& GetInstance() {
        static MyNotify manager;
        instance_ = &manager;
        return manager;
    }

protected:
    void OnReceiveValue() override { ClearValues(); }
};

}  // namespace quendrast
