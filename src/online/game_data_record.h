#pragma once

#include <limits>
#include <optional>

#include "core/base.h"

namespace morvo {

class InputStream;
class OutputStream;

// One player's row in a table on the server: values to write ("set") and values to ask for ("get").
class GameDataRecord {
public:
    static constexpr auto TABLE = u"t_gamedata";

    struct Data {
        String name_;
        std::optional<Bytes> value_;
        bool toset_ = false;
        bool acquired_ = false;
    };

    GameDataRecord() = default;
    // The player's own row. Throws before the login.
    GameDataRecord(int number, bool insert);
    GameDataRecord(int number, StringView list, bool insert);
    GameDataRecord(int friendId, int number, bool insert) : friendId_(friendId), number_(number), isInsert_(insert) {}
    GameDataRecord(int friendId, int number, StringView list, bool insert);

    // Asks for a column.
    void Add(const String& name);
    void Add(const String& name, std::optional<Bytes> data);
    void Add(const String& name, StringView value);
    void Add(const String& name, std::int64_t value) { Add(name, StringView(Concat(value))); }
    // "a=1,b" sets a and asks for b.
    void AddList(StringView list);
    void Acquire(const String& name, std::optional<Bytes> data);

    // A value that has arrived is preferred to one that was set.
    bool Contains(const String& name) const { return FindValue(name) != nullptr; }
    std::optional<Bytes> GetData(const String& name) const;
    std::optional<String> GetString(const String& name) const;
    int GetInteger(const String& name, int absent = std::numeric_limits<int>::min()) const;
    std::int64_t GetValue(const String& name, std::int64_t absent = std::numeric_limits<std::int64_t>::min()) const;
    Array<String> GetNames() const;
    int GetUserId() const { return userId_; }
    int GetFriendId() const { return friendId_; }
    int GetNumber() const { return number_; }
    bool Exist() const { return exist_; }

    // Only the values to write, or only those to ask for.
    GameDataRecord Copy(bool toSet) const;
    GameDataRecord Clone() const;
    // The form that the server reads.
    void Pack(OutputStream& os) const;
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);
    String ToString() const;

    int userId_ = -1;
    int friendId_ = -1;
    int number_ = 0;
    Array<Data> dataSet_;
    bool exist_ = true;
    bool isInsert_ = true;

private:
    Data* Find(const String& name, bool toSet);
    const Data* FindValue(const String& name) const;
    void WriteKey(OutputStream& os) const;
};

}  // namespace morvo
