// MorvoBase: reading, writing, searching and ranking the players' rows.

#include "online/client/common.h"

namespace morvo {

using namespace client;

namespace {

using Records = MorvoBase::Records;

constexpr auto TABLE = GameDataRecord::TABLE;
constexpr auto DEFAULT_COLUMNS = u"friendid,number,v0";
constexpr std::uint8_t PLAIN = 0, COMPRESSED = 1;

// Whether a column's name begins like "s", "s12" or "str".
bool HasPrefix(const String& column, StringView word) {
    // Takes the part before the first underscore, or the whole name. For "str", both "str_name"
    // and "s12_x" match, but "score" does not, since "core" is no number.
    const String prefix = column.substr(0, column.find(u'_'));
    return prefix == word ||
           (prefix.starts_with(word[0]) && (prefix.size() == 1 || JInteger::TryParse(prefix.substr(1))));
}

// Makes a quoted SQL text in which inner quotes are doubled: it's becomes 'it''s'.
// CURRENT_TIMESTAMP() stays bare, because in quotes it would be plain text and not a call.
String Quote(const String& text) {
    const String trimmed = StringEx::Trim(text);
    return trimmed == u"CURRENT_TIMESTAMP()" ? text : Concat(u"'", StringUtil::Replace(trimmed, u"'", u"''"), u"'");
}

String QuoteCondition(const String& condition) {
    // The longer operators must come first. In "country<=>JP", looking for "=" first would give
    // the column "country<", which is not a text column, and JP would stay unquoted.
    for (const StringView op : {u"<=>", u"<>", u"!=", u"="}) {
        const int at = StringEx::IndexOf(condition, op);
        // Skips an operator that is missing, has no column before it or starts at the last
        // character.
        if (at <= 0 || at == Length(condition) - 1) continue;
        if (MorvoBase::GetColumnType(TABLE, condition.substr(0, at)) != MorvoBase::COLUMN_TEXT) continue;
        return condition.substr(0, at + op.size()) + Quote(condition.substr(at + op.size()));
    }
    return condition;
}

String Script(const String& tbname, const String& mode) {
    return u"gamedata.php" + MorvoBase::MakeQuery(u"tbname", tbname) + MorvoBase::MakeQuery(u"mode", mode);
}

// Writes the rows that have anything for this mode. False when none has.
bool PackGroup(OutputStream& os, const Records& records, StringView mode) {
    Records group;
    for (const GameDataRecord& record : records) {
        // New rows go to "set" and existing ones to "upd", while "get" looks at every record.
        if (mode != u"get" && record.isInsert_ != (mode == u"set")) continue;
        if (GameDataRecord copy = record.Copy(mode != u"get"); !copy.dataSet_.IsEmpty()) group.Add(std::move(copy));
    }
    // Nothing is written for an empty group, not even a count, so the body holds exactly the
    // groups that ConnectGameData lists in its mode parameter.
    if (group.IsEmpty()) return false;
    StreamUtil::WriteInt(os, group.Size());
    for (const GameDataRecord& record : group) record.Pack(os);
    return true;
}

// Finds the asked record by its number and either of the two ids, then fills in the columns sent.
// A row that fits no record throws, so data of another player is not stored by mistake.
void TakeRow(Records& records, const Bytes& row) {
    ByteArrayInputStream stream(row);
    const int userId = StreamUtil::ReadInt(stream);
    const int friendId = StreamUtil::ReadInt(stream);
    const int number = StreamUtil::ReadInt(stream);
    const auto record = std::ranges::find_if(records, [&](const GameDataRecord& asked) {
        return asked.number_ == number && (asked.userId_ == userId || asked.friendId_ == friendId);
    });
    if (record == records.end()) throw IOException(u"the server sent a row that was not asked for");
    record->exist_ = true;
    for (int left = StreamUtil::ReadInt(stream); left > 0; left--) {
        const String name = StreamUtil::ReadString(stream);
        record->Acquire(name, MorvoBase::FromDBValue(TABLE, name, StreamUtil::ReadOptionalBlock(stream)));
    }
}

// The values come without names and are matched by position, so columns must be the same list that
// was sent. A ranked row has its rank before them.
GameDataRecord ReadOtherPlayer(InputStream& stream, const String& columns, bool ranked) {
    GameDataRecord record;
    record.friendId_ = StreamUtil::ReadInt(stream);
    record.number_ = StreamUtil::ReadInt(stream);
    if (ranked) record.Add(u"_rank", StreamUtil::ReadInt(stream));
    for (const String& name : StringUtil::Split(columns, u",")) record.Add(name, StreamUtil::ReadOptionalBlock(stream));
    return record;
}

String RangeQuery(MorvoBase::SearchRange range, int logic) {
    // Without a value, logic 1 and 2 search from the middle of the range: 10 to 20 gives 15. The
    // range is a copy, so the caller's stays unchanged.
    if (!range.value && (logic == 1 || logic == 2) && range.high > range.low)
        range.value = range.low + (range.high - range.low) / 2;
    return MorvoBase::MakeQuery(u"value", range.value ? Concat(range.column, u",", *range.value) : range.column) +
           MorvoBase::MakeQuery(u"low", Concat(range.low)) + MorvoBase::MakeQuery(u"high", Concat(range.high));
}

}  // namespace

// The type decides how a value is sent: text is quoted, data gets a flag byte and numbers go as
// they are. In GameDataRecord::TABLE, a name that fits no other rule counts as a number.
int MorvoBase::GetColumnType(const String& table, const String& column) {
    constexpr FixedArray<StringView, 4> TEXT_COLUMNS{u"country", u"ins_date", u"login", u"upload"};
    const String name = StringEx::Trim(column);
    if (table != TABLE) return table == u"t_user" && name == u"name" ? COLUMN_TEXT : COLUMN_NONE;
    if (TEXT_COLUMNS.Contains(name) || HasPrefix(name, u"str")) return COLUMN_TEXT;
    return HasPrefix(name, u"dat") ? COLUMN_DATA : COLUMN_NUMBER;
}

// Data gets one byte in front that says whether it is compressed. If 100 bytes shrink to 40, 41
// are sent; if 10 would grow to 18, the plain 10 and the flag make 11. A missing value stays
// missing.
MorvoBase::Body MorvoBase::ToDBValue(const String& table, const String& column, const Body& value) {
    const int type = value ? GetColumnType(table, column) : COLUMN_NONE;
    if (type == COLUMN_TEXT) return ToUtf8Bytes(Quote(JString::New(*value)));
    if (type != COLUMN_DATA) return value;
    Bytes packed = *value;
    // If compressing throws, packed still equals the input, is not shorter, and the plain form is
    // used.
    Try([&] { packed = Compressor::Compress(*value); });
    const bool shorter = packed.Size() < value->Size();
    Bytes flagged(1, shorter ? COMPRESSED : PLAIN);
    flagged.AddAll(shorter ? packed : *value);
    return flagged;
}

MorvoBase::Body MorvoBase::FromDBValue(const String& table, const String& column, const Body& value) {
    const int type = value ? GetColumnType(table, column) : COLUMN_NONE;
    if (type == COLUMN_TEXT) return ToUtf8Bytes(JString::New(*value));
    // Empty data has no flag byte to read, so it is returned before the first byte is looked at.
    if (type != COLUMN_DATA || value->IsEmpty()) return value;
    const Bytes payload(value->begin() + 1, value->end());
    return (*value)[0] == COMPRESSED ? Compressor::Expand(payload) : payload;
}

String MorvoBase::CorrectGetGameData(const String& get) { return StringUtil::Join(u",", StringUtil::Split(get, u",")); }

String MorvoBase::CorrectWhereGameData(const String& where) {
    Array<String> conditions = StringUtil::Split(where, u",");
    for (String& condition : conditions) condition = QuoteCondition(condition);
    return StringUtil::Join(u",", conditions);
}

GameDataRecord MorvoBase::ConnectGameData(const String& tbname, const GameDataRecord& gameData) {
    return ConnectGameData(tbname, Records(1, gameData))[0];
}

// Sends all inserts, updates and reads in one request and returns the records in the caller's
// order; only the copy that is sent gets sorted.
Records MorvoBase::ConnectGameData(const String& tbname, const Records& dataList) {
    if (OfflineMode) return dataList;
    Records ordered = dataList;
    // The key is 64 bits wide because a friend id of 3,000,000 times 1000 exceeds an int. Players
    // stay apart as long as the numbers are from 0 to 999.
    std::ranges::stable_sort(ordered, {},
                             [](const auto& record) { return record.friendId_ * std::int64_t{1000} + record.number_; });
    ByteArrayOutputStream os;
    String modes;
    // The modes are named in the order in which their groups are written to the body, so the two
    // must change together.
    for (const StringView mode : {u"set", u"upd", u"get"}) {
        if (PackGroup(os, ordered, mode)) modes += Concat(modes.empty() ? u"" : u",", mode);
    }
    // With nothing to send, the records come back as they are, and exist_ is not cleared.
    if (modes.empty()) return dataList;

    const String cgi = u"gamedata.php" + MakeQuery(u"mode", modes) + MakeQuery(u"tbname", tbname);
    Records results = dataList;
    // Cleared first and set again by TakeRow, so afterwards it shows which records the server
    // returned.
    for (GameDataRecord& record : results) record.exist_ = false;
    for (const Bytes& row : Connect(cgi, os.ToByteArray(), true, true)) {
        if (!row.IsEmpty()) TakeRow(results, row);
    }
    return results;
}

Array<int> MorvoBase::ConnectGameDataNumbers(const String& tbname) {
    if (OfflineMode) return {};
    const Bytes reply = Connect(u"gamedata.php" + MakeQuery(u"mode", u"num") + MakeQuery(u"tbname", tbname));
    return StringUtil::SplitIntegers(JString::New(reply), u",");
}

// A missing get or where takes the default, while an empty text is used as given. The range is
// left out of the query if there is none, and a negative logic is sent as 0.
Records MorvoBase::ConnectGameDataSearch(const String& tbname, const OptionalText& get, const OptionalText& where,
                                         const String& order, int count, int logic,
                                         const std::optional<SearchRange>& range) {
    if (OfflineMode) return {};
    // Kept in a variable because the same list builds the query and later names the values in each
    // row.
    const String columns = CorrectGetGameData(get.value_or(DEFAULT_COLUMNS));
    const String conditions =
        CorrectWhereGameData(where.value_or(Concat(u"pid=", Config::PID, u",is_alive=1,reg_friend=1")));
    const String cgi = Script(tbname, u"search") + MakeQuery(u"get", columns) + MakeQuery(u"where", conditions) +
                       MakeQuery(u"order", order) + (range ? RangeQuery(*range, logic) : String()) +
                       MakeQuery(u"count", count) + MakeQuery(u"logic", std::max(logic, 0));
    Records found;
    for (const Bytes& row : Connect(cgi, true)) {
        ByteArrayInputStream stream(row);
        found.Add(ReadOtherPlayer(stream, columns, false));
    }
    return found;
}

// The reply holds up to two blocks, each with a count and its ranked rows. A list whose block is
// missing stays empty, as both do offline.
FixedArray<Records, 2> MorvoBase::ConnectGameDataRanking(const String& tbname, const String& friendId,
                                                         const OptionalText& get, const OptionalText& where,
                                                         const String& column, const OptionalText& top, bool self,
                                                         const OptionalText& order) {
    FixedArray<Records, 2> lists;
    if (OfflineMode) return lists;
    const String columns = CorrectGetGameData(get.value_or(DEFAULT_COLUMNS));
    const String conditions = CorrectWhereGameData(where.value_or(Concat(u"pid=", Config::PID, u",is_alive=1")));
    const String cgi = Script(tbname, u"rank") + MakeQuery(u"friendid", friendId) + MakeQuery(u"get", columns) +
                       MakeQuery(u"where", conditions) + MakeQuery(u"column", column) +
                       MakeQuery(u"top", top.value_or(u"0")) + MakeQuery(u"self", self ? 1 : 0) +
                       MakeQuery(u"order", order.value_or(u"DESC"));
    const Array<Bytes> blocks = Connect(cgi, true);
    for (int i = 0; i < blocks.Size(); i++) {
        Records& list = lists[i];
        ByteArrayInputStream stream(blocks[i]);
        for (int left = StreamUtil::ReadInt(stream); left > 0; left--) list.Add(ReadOtherPlayer(stream, columns, true));
    }
    return lists;
}

}  // namespace morvo
