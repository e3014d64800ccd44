/*
 * Reads and writes the bonus data exchanged with the account server and the companion application:
 * plain fields in a fixed order with no labels, so each reader has to match its writer.
 */
#include "game/online/install/bonus_item.h"

#include "core/io/input_stream.h"
#include "platform/intent_util.h"
#include "storage/stream_util.h"

namespace quendrast {

Array<GameAppliState> GameAppliState::Deserialize(InputStream& stream) {
    Array<GameAppliState> states;
    // A count of zero or less gives an empty list.
    for (int left = StreamUtil::ReadInt(stream); left > 0; left--) {
        // The braces fix the order of the two reads, so the id is taken before the flag, as
        // Serialize writes them.
        states.Add({StreamUtil::ReadInt(stream), StreamUtil::ReadInt(stream)});
    }
    return states;
}

void GameAppliState::Serialize(OutputStream& os, const Array<GameAppliState>& states) {
    StreamUtil::WriteInt(os, states.Size());
    for (const GameAppliState& state : states) {
        StreamUtil::WriteInt(os, state.gid_);
        StreamUtil::WriteInt(os, state.flag_);
    }
}

BonusItem::BonusItem(const Bytes& data) {
    ByteArrayInputStream stream(data);
    gid_ = StreamUtil::ReadInt(stream);
    bonusValue_ = StreamUtil::ReadInt(stream);
    receivedTimeMillis_ = StreamUtil::ReadLong(stream);
    state_ = StreamUtil::ReadInt(stream);
    installDataGid_ = StreamUtil::ReadInt(stream);
    gameAppliStateList_ = GameAppliState::Deserialize(stream);
}

BonusItem::BonusItem(const String& packed) : BonusItem(IntentUtil::UnpackReceivedData(packed)) {}

}  // namespace quendrast
