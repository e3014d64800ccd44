/*
 * Carries a record's found state and new mark through new game, save and load. The mark goes up on
 * the step from unfound to found, and an announced record then runs its find script. The state is
 * saved before the mark, and reading follows the same order.
 */
#include "game/data/base_data.h"

#include "game/state/app_data.h"
#include "storage/stream_util.h"

namespace quendrast {

void DiscoverableData::NewGame() {
    NewGameWithoutMark();
    new_ = IsFound();
}

void DiscoverableData::NewGameWithoutMark() {
    state_ = Check(FLAG_INIT_FIND) ? STATE_FINDED : STATE_UNFINDED;
    new_ = false;
}

void DiscoverableData::Deserialize(InputStream& stream) {
    ReadState(stream);
    new_ = StreamUtil::ReadBoolean(stream);
}

void DiscoverableData::Serialize(OutputStream& os) const {
    WriteState(os);
    StreamUtil::WriteBoolean(os, new_);
}

void DiscoverableData::ReadState(InputStream& stream) { state_ = StreamUtil::ReadByte(stream); }

void DiscoverableData::WriteState(OutputStream& os) const { StreamUtil::WriteByte(os, state_); }

void DiscoverableData::ChangeState(int state) {
    // Compares with the old state, so it has to come before the assignment.
    if (state_ == STATE_UNFINDED && state == STATE_FINDED) new_ = true;
    state_ = state;
}

void DiscoverableData::Find(bool /*popup*/) { ChangeState(STATE_FINDED); }

void AnnouncedData::Find(bool popup) {
    ChangeState(STATE_FINDED);
    AppData::GetInstance().ExecuteScript(findsScript_, popup, GetFindArgument());
}

}  // namespace quendrast
