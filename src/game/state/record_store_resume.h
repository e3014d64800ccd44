#pragma once

#include "game/base.h"
#include "storage/record_store.h"

namespace quendrast {

// Rescues a write that failed for want of memory: it lets go of the largest sprite banks one by one, retrying after
// each, and loads them again afterwards.
class RecordStoreResume : public RecordStoreListener {
public:
    bool OnWriteRecordError(DataOutputStream& dos, const std::exception& error) override;
};

}  // namespace quendrast
