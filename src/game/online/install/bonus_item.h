#pragma once

#include "core/base.h"
#include "game/base.h"

namespace morvo {
class InputStream;
class OutputStream;
}  // namespace morvo

namespace quendrast {

// What the side that grants bonuses has noted about one of the maker's applications.
struct GameAppliState {
    static constexpr int FLAG_INSTALL_ZBT_RECEIVED = 1;

    // A count, and that many states.
    static Array<GameAppliState> Deserialize(InputStream& stream);
    static void Serialize(OutputStream& os, const Array<GameAppliState>& states);

    int gid_ = 0;
    int flag_ = 0;
};

// A bonus that was granted for installing another of the maker's applications. Damaged data throws.
class BonusItem {
public:
    // From the account server.
    explicit BonusItem(const Bytes& data);
    // From the companion application.
    explicit BonusItem(const String& packed);

    void ClampBonusValue(int max) { bonusValue_ = std::min(bonusValue_, max); }

    int gid_;
    int bonusValue_;
    std::int64_t receivedTimeMillis_;
    int state_;
    int installDataGid_;
    Array<GameAppliState> gameAppliStateList_;
};

}  // namespace quendrast
