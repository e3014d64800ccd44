// GameDataRecord: one row's values and its two byte forms.

#include "online/client/common.h"

namespace morvo {

using namespace client;

GameDataRecord::GameDataRecord(int number, bool insert)
    : GameDataRecord(JInteger::ParseInt(MorvoBase::GetInstance().GetFriendId()), number, insert) {}

GameDataRecord::GameDataRecord(int number, StringView list, bool insert) : GameDataRecord(number, insert) {
    AddList(list);
}

GameDataRecord::GameDataRecord(int friendId, int number, StringView list, bool insert)
    : GameDataRecord(friendId, number, insert) {
    AddList(list);
}

GameDataRecord::Data* GameDataRecord::Find(const String& name, bool toSet) {
    for (Data& data : dataSet_) {
        if (data.name_ == name && data.toset_ == toSet) return &data;
    }
    return nullptr;
}

const GameDataRecord::Data* GameDataRecord::FindValue(const String& name) const {
    for (const auto kind : {&Data::acquired_, &Data::toset_}) {
        for (const Data& data : dataSet_) {
            if (data.name_ == name && data.*kind) return &data;
        }
    }
    return nullptr;
}

void GameDataRecord::Add(const String& name) {
    if (!Find(name, false)) dataSet_.Add({name, std::nullopt});
}

void GameDataRecord::Add(const String& name, std::optional<Bytes> data) {
    Data* const entry = Find(name, true);
    if (!entry) return dataSet_.Add({name, std::move(data), true});
    entry->value_ = std::move(data);
}

void GameDataRecord::Add(const String& name, StringView value) { Add(name, ToUtf8Bytes(value)); }

void GameDataRecord::AddList(StringView list) {
    for (const String& part : StringUtil::Split(list, u",")) {
        if (const auto equals = part.find(u'='); equals != String::npos) {
            Add(StringEx::Trim(part.substr(0, equals)), StringView(part).substr(equals + 1));
        } else {
            Add(part);
        }
    }
}

void GameDataRecord::Acquire(const String& name, std::optional<Bytes> data) {
    if (Data* const entry = Find(name, false)) *entry = {name, std::move(data), false, true};
}

std::optional<Bytes> GameDataRecord::GetData(const String& name) const {
    const Data* const entry = FindValue(name);
    return entry ? entry->value_ : std::nullopt;
}

std::optional<String> GameDataRecord::GetString(const String& name) const {
    const auto data = GetData(name);
    return data ? JString::New(*data) : std::optional<String>();
}

int GameDataRecord::GetInteger(const String& name, int absent) const {
    const auto text = GetString(name);
    return text ? JInteger::ParseInt(*text) : absent;
}

std::int64_t GameDataRecord::GetValue(const String& name, std::int64_t absent) const {
    const auto text = GetString(name);
    return text ? JLong::ParseLong(*text) : absent;
}

Array<String> GameDataRecord::GetNames() const {
    Array<String> names;
    for (const Data& data : dataSet_) {
        if (!names.Contains(data.name_)) names.Add(data.name_);
    }
    return names;
}

GameDataRecord GameDataRecord::Copy(bool toSet) const {
    GameDataRecord copy(friendId_, number_, isInsert_);
    for (const Data& data : dataSet_) {
        // A name with a dot is another table's column, which can only be read.
        if (data.toset_ == toSet && !(toSet && StringEx::Contains(data.name_, u"."))) copy.dataSet_.Add(data);
    }
    return copy;
}

GameDataRecord GameDataRecord::Clone() const {
    GameDataRecord copy = *this;
    copy.exist_ = true;
    return copy;
}

void GameDataRecord::WriteKey(OutputStream& os) const {
    for (const int value : {userId_, friendId_, number_}) StreamUtil::WriteInt(os, value);
}

// Names go as plain blocks, out of reach of the translation of stored texts.
void GameDataRecord::Pack(OutputStream& os) const {
    WriteKey(os);
    StreamUtil::WriteInt(os, dataSet_.Size());
    for (const Data& data : dataSet_) {
        StreamUtil::Write(os, ToUtf8Bytes(data.name_), true);
        StreamUtil::WriteOptionalBlock(os, MorvoBase::ToDBValue(TABLE, data.name_, data.value_));
    }
}

void GameDataRecord::Serialize(OutputStream& os) const {
    WriteKey(os);
    StreamUtil::WriteBoolean(os, exist_);
    StreamUtil::WriteInt(os, dataSet_.Size());
    for (const Data& data : dataSet_) {
        StreamUtil::Write(os, ToUtf8Bytes(data.name_), true);
        StreamUtil::WriteOptionalBlock(os, data.value_);
        StreamUtil::WriteBoolean(os, data.toset_);
        StreamUtil::WriteBoolean(os, data.acquired_);
    }
}

void GameDataRecord::Deserialize(InputStream& stream) {
    for (int* value : {&userId_, &friendId_, &number_}) *value = StreamUtil::ReadInt(stream);
    exist_ = StreamUtil::ReadBoolean(stream);
    dataSet_.Clear();
    for (int left = StreamUtil::ReadInt(stream); left > 0; left--) {
        dataSet_.Add({FromUtf8Bytes(StreamUtil::Read(stream, true)), StreamUtil::ReadOptionalBlock(stream),
                      StreamUtil::ReadBoolean(stream), StreamUtil::ReadBoolean(stream)});
    }
}

String GameDataRecord::ToString() const {
    String text = Concat(u"userId [", userId_, u"] friendId [", friendId_, u"] number [", number_, u"]");
    for (const Data& data : dataSet_) {
        text += Concat(data.toset_ ? u"\nset:" : u"\nget:", data.name_, u":",
                       data.value_ ? JString::New(*data.value_) : u"null");
    }
    return text;
}

}  // namespace morvo
