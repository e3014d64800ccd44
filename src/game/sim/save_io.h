#pragma once

// A writer and a reader with the same operations, so that one function states a record's layout for both directions:
//
//     void Transfer(auto& io, auto& cat) { io.Text(cat.name_); io.Int(cat.lives_, cat.age_); }

#include "game/sim/support.h"
#include "storage/stream_util.h"

namespace quendrast::sim {

// The size in bytes of a list's count.
enum class CountSize { Byte = 1, Int = 4 };

class SaveWriter {
public:
    static constexpr bool READING = false;

    explicit SaveWriter(OutputStream& os) : stream(os) {}

    void Byte(const auto&... values) { (StreamUtil::WriteByte(stream, values), ...); }
    void Short(const auto&... values) { (StreamUtil::WriteShort(stream, values), ...); }
    void Int(const auto&... values) { (StreamUtil::WriteInt(stream, values), ...); }
    void Long(const auto&... values) { (StreamUtil::WriteLong(stream, values), ...); }
    void Float(const auto&... values) { (StreamUtil::WriteFloat(stream, values), ...); }
    void Bool(bool value) { StreamUtil::WriteBoolean(stream, value); }
    void Text(const String& text) { StreamUtil::WriteString(stream, text); }
    void Text(const std::optional<String>& text) { StreamUtil::WriteOptionalString(stream, text); }

    // A master record as its id, -1 for none.
    template <class T>
    void Record(Ptr<T> record, const RecordTable<T>& /*table*/) {
        Int(IdOrNone(record));
    }

    // A count, then each element as `transfer` lays it out.
    void List(const auto& list, auto transfer, CountSize size = CountSize::Int) {
        size == CountSize::Byte ? Byte(list.Size()) : Int(list.Size());
        for (const auto& element : list) transfer(element);
    }

    OutputStream& stream;
};

class SaveReader {
public:
    static constexpr bool READING = true;

    explicit SaveReader(InputStream& input) : stream(input) {}

    void Byte(auto&... values) { ((values = StreamUtil::ReadByte(stream)), ...); }
    void Short(auto&... values) { ((values = StreamUtil::ReadShort(stream)), ...); }
    void Int(auto&... values) { ((values = StreamUtil::ReadInt(stream)), ...); }
    void Long(auto&... values) { ((values = StreamUtil::ReadLong(stream)), ...); }
    void Float(auto&... values) { ((values = StreamUtil::ReadFloat(stream)), ...); }
    void Bool(bool& value) { value = StreamUtil::ReadBoolean(stream); }
    void Text(String& text) { text = StreamUtil::ReadString(stream); }
    void Text(std::optional<String>& text) { text = StreamUtil::ReadOptionalString(stream); }

    template <class T>
    void Record(Ptr<T>& record, const RecordTable<T>& table) {
        record = table.OrNull(StreamUtil::ReadInt(stream));
    }

    // The list grows as its elements are read, so a false count cannot claim more memory than the data fills.
    void List(auto& list, auto transfer, CountSize size = CountSize::Int) {
        const int count = Checked(size == CountSize::Byte ? StreamUtil::ReadByte(stream) : StreamUtil::ReadInt(stream));
        list.Clear();
        for (int i = 0; i < count; i++) {
            list.Resize(i + 1);
            transfer(list[i]);
        }
    }

    // Refuses a count of things that the rest of the data could not hold.
    int Checked(int count) const {
        if (count < 0 || (stream.CanSeek() && count > stream.Available())) {
            throw IllegalFileException(Concat(u"A saved list claims to have ", count, u" entries"));
        }
        return count;
    }

    InputStream& stream;
};

void TransferInts(auto& io, auto& ints) {
    io.List(ints, [&](auto& value) { io.Int(value); });
}

void TransferRows(auto& io, auto& rows) {
    io.List(rows, [&](auto& row) { TransferInts(io, row); });
}

}  // namespace quendrast::sim
