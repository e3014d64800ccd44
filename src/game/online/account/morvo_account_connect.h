#pragma once

#include "core/base.h"
#include "game/base.h"

namespace quendrast {

// Keeps the data code of a migration under the linked web account, so that the other device need not have it typed.
// Both requests block, and log a failure in place of throwing.
class MorvoAccountConnect {
public:
    static MorvoAccountConnect& GetInstance();

    bool SendMorvoAccountMigData(const String& passward) const;
    // The sender's user id, the data code and the time in seconds.
    std::optional<Array<String>> GetMorvoAccountMigData() const;
};

}  // namespace quendrast
