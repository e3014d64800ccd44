#include "platform/local_database.h"

#include "core/config.h"
#include "core/log.h"
#include "core/text/string_util.h"
#include "host/host.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

using Values = std::vector<host::Database::Value>;
using Rows = Array<LocalDatabase::Row>;

enum Kind { KIND_INTEGER, KIND_STRING, KIND_BYTES, KIND_NULL };

String QuoteName(const String& name) {
    constexpr auto ALLOWED = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    if (name.empty() || name.find_first_not_of(ALLOWED) != String::npos) throw ArgumentException(u"bad name: " + name);
    return Concat(u"[", name, u"]");
}

String Where(const String& condition) { return condition.empty() ? condition : u" WHERE " + condition; }

// The names as a list, each followed by `suffix`; the values are added to `values`.
String ListColumns(const LocalDatabase::Row& row, StringView suffix, Values& values) {
    Array<String> names;
    for (const auto& [name, value] : row) {
        names.Add(Concat(QuoteName(name), suffix));
        values.push_back(value);
    }
    return StringUtil::Join(u",", names);
}

std::optional<Rows> Execute(const String& statement, const Values& values) {
    if (Config::ENGINE_EDITOR) return std::nullopt;
    try {
        return Rows(host::Get().GetDatabase().Execute(statement, values));
    } catch (const host::DatabaseError& error) {
        Log::Info(error);
        return std::nullopt;
    }
}

}  // namespace

Bytes LocalDatabase::PackRecords(const Row& records) {
    ByteArrayOutputStream os;
    for (const auto& [name, value] : records) {
        StreamUtil::WriteString(os, name);
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            StreamUtil::WriteByte(os, KIND_INTEGER);
            StreamUtil::WriteInt(os, *number);
        } else if (const auto* text = std::get_if<String>(&value)) {
            StreamUtil::WriteByte(os, KIND_STRING);
            StreamUtil::WriteString(os, *text);
        } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value)) {
            StreamUtil::WriteByte(os, KIND_BYTES);
            StreamUtil::Write(os, Bytes(*bytes), true);
        } else {
            StreamUtil::WriteByte(os, KIND_NULL);
        }
    }
    return os.ToByteArray();
}

void LocalDatabase::InsertSQL(const String& table, const Row& records) {
    Values values;
    const String columns = ListColumns(records, u"", values);
    const String marks = StringUtil::Join(u",", Array<String>(static_cast<int>(values.size()), u"?"));
    Execute(Concat(u"INSERT INTO ", QuoteName(table), u"(", columns, u") VALUES(", marks, u")"), values);
}

void LocalDatabase::UpdateSQL(const String& table, const Row& records, const String& where,
                              const Array<String>& whereArgs) {
    Values values;
    const String assignments = ListColumns(records, u"=?", values);
    for (const String& argument : whereArgs) values.emplace_back(argument);
    Execute(Concat(u"UPDATE ", QuoteName(table), u" SET ", assignments, Where(where)), values);
}

void LocalDatabase::DeleteSQL(const String& table, const String& where, const Array<String>& whereArgs) {
    Execute(Concat(u"DELETE FROM ", QuoteName(table), Where(where)), Values(whereArgs.begin(), whereArgs.end()));
}

bool LocalDatabase::ExistsSQL(const String& table, const String& where) {
    const auto equals = where.find(u'=');
    if (!where.empty() && equals == String::npos) throw ArgumentException(u"the condition names no column");
    return SelectSQL(table, where.substr(0, equals), where).has_value();
}

std::optional<Rows> LocalDatabase::SelectSQL(const String& table, const String& get, const String& where) {
    Array<String> columns = StringUtil::Split(get, u",");
    for (String& column : columns) column = QuoteName(column);
    const String selection = columns.IsEmpty() ? u"*" : StringUtil::Join(u",", columns);
    return Execute(Concat(u"SELECT ", selection, u" FROM ", QuoteName(table), Where(where)), {});
}

}  // namespace morvo
