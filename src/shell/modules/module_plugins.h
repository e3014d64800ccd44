#pragma once

#include <any>
#include <map>

#include "core/base.h"

namespace morvo {

// What a sub-application offers to the others while it is not running.
class IContainerPlugin {
public:
    using PlayData = std::map<String, std::any>;

    virtual ~IContainerPlugin() = default;
    virtual PlayData GetGamePlayData(const Array<String>& args) = 0;
    // The key of its records.
    virtual Bytes GetEncryptionKey() = 0;
};

// What the root application offers to its sub-applications.
class IRootPlugin {
public:
    virtual ~IRootPlugin() = default;
    virtual int GetCoin() = 0;
    virtual bool CheckCoin(int num) = 0;
    virtual bool UseCoin(int num) = 0;
};

}  // namespace morvo
