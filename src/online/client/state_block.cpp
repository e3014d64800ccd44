// MorvoBase: the state block, and the client's share of a game save.

#include "online/client/common.h"
#include "platform/ads/tapjoy.h"

namespace morvo {

using namespace client;

namespace {

constexpr int BLOCK_VERSION = 1;
constexpr int STATE_FLAGS = 0xFFFF;
constexpr int MAX_COUNTERS = 127;  // their number is stored as a signed byte

void RefreshTicketBalance() {
    IApplication::RunOnUiThread([] {
        if (const auto offerwall = MorvoBase::GetTapjoy()) offerwall->CallBalance();
    });
}

}  // namespace

Bytes MorvoBase::Write() {
    if (!init_) return {};
    // The subclass may raise flags that say which blocks it wrote, so it goes before the flag word is taken.
    ByteArrayOutputStream subclassBlocks;
    OnWrite(subclassBlocks);

    ByteArrayOutputStream os;
    const std::lock_guard guard(lock_);
    StreamUtil::WriteByte(os, BLOCK_VERSION);
    StreamUtil::WriteString(os, userId_);
    StreamUtil::WriteString(os, friendId_);
    StreamUtil::WriteByte(os, accountType_);
    StreamUtil::WriteInt(os, startCount_);
    StreamUtil::WriteLong(os, 0);  // reserved
    StreamUtil::WriteInt(os, flag_ & STATE_FLAGS);
    StreamUtil::WriteLong(os, lastCoinTime_);
    for (const auto* counters : {&accessCounter_, &userCounter_}) {
        const int count = std::min(counters->Size(), MAX_COUNTERS);
        StreamUtil::WriteByte(os, count);
        for (const AccessCount& counter : counters->Slice(0, count)) {
            StreamUtil::WriteString(os, counter.name_);
            StreamUtil::WriteLong(os, counter.value_);
        }
    }
    StreamUtil::WriteInt(os, static_cast<int>(connectTaskList_.size()));
    for (const ConnectTask& task : connectTaskList_) {
        StreamUtil::WriteString(os, task.url_);
        StreamUtil::WriteBoolean(os, task.send_.has_value());
        if (task.send_) StreamUtil::Write(os, *task.send_, true);
        StreamUtil::WriteLong(os, task.time_);
        for (const int value : {task.count_, task.dayMax_, task.countMax_}) StreamUtil::WriteByte(os, value);
    }
    StreamUtil::Write(os, subclassBlocks.ToByteArray());
    return os.ToByteArray();
}

void MorvoBase::Load(const Bytes& data) {
    if (data.IsEmpty()) return;
    ByteArrayInputStream stream(data);
    std::unique_lock guard(lock_);
    const int version = StreamUtil::ReadByte(stream);
    userId_ = StreamUtil::ReadString(stream);
    friendId_ = StreamUtil::ReadString(stream);
    accountType_ = StreamUtil::ReadByte(stream);
    startCount_ = StreamUtil::ReadInt(stream);
    StreamUtil::ReadLong(stream);  // reserved
    flag_ = StreamUtil::ReadInt(stream);
    if (version > 0) lastCoinTime_ = StreamUtil::ReadLong(stream);
    for (auto* counters : {&accessCounter_, &userCounter_}) {
        counters->Clear();
        for (int left = StreamUtil::ReadByte(stream); left > 0; left--) {
            const String name = StreamUtil::ReadString(stream);
            counters->Add({name, StreamUtil::ReadLong(stream)});
        }
    }
    connectTaskList_.clear();
    for (int left = StreamUtil::ReadInt(stream); left > 0; left--) {
        ConnectTask task;
        task.url_ = StreamUtil::ReadString(stream);
        if (StreamUtil::ReadBoolean(stream)) task.send_ = StreamUtil::Read(stream, true);
        task.time_ = StreamUtil::ReadLong(stream);
        for (int* value : {&task.count_, &task.dayMax_, &task.countMax_}) *value = StreamUtil::ReadByte(stream);
        connectTaskList_.push_back(std::move(task));
    }
    guard.unlock();
    OnLoad(stream);
}

void MorvoBase::NewGame(bool take) {
    RefreshTicketBalance();
    flag_ &= STATE_FLAGS;
    OnNewGame(take);
    GetInstance().SetGameState(true);
}

void MorvoBase::LoadGame(const Bytes& data) {
    RefreshTicketBalance();
    if (!data.IsEmpty()) {
        ByteArrayInputStream stream(data);
        flag_ = StreamUtil::ReadInt(stream) | (flag_ & STATE_FLAGS);
        OnLoadGame(stream);
    }
    SetGameState(true);
}

Bytes MorvoBase::WriteGame() {
    ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, flag_ & ~STATE_FLAGS);
    OnWriteGame(os);
    return os.ToByteArray();
}

}  // namespace morvo
