#pragma once

#include <optional>

#include "core/base.h"
#include "host/database.h"

namespace morvo {

// Rows in the device's database. Values are bound and names checked; `where` is the caller's own SQL, and empty for
// every row. A change that the database refuses is only logged. The editor has no database. Any thread.
class LocalDatabase {
public:
    using Row = host::Database::Row;

    // The form in which a row crosses to a device plugin: for each column its name, a kind byte and its value.
    static Bytes PackRecords(const Row& records);
    static void InsertSQL(const String& table, const Row& records);
    static void UpdateSQL(const String& table, const Row& records, const String& where, const Array<String>& whereArgs);
    static void DeleteSQL(const String& table, const String& where, const Array<String>& whereArgs);
    // Whether the table, and the column before the "=" of `where`, can be read; no row need match.
    static bool ExistsSQL(const String& table, const String& where);
    // `get` lists the columns, or is empty for all. Nothing when the table cannot be read.
    static std::optional<Array<Row>> SelectSQL(const String& table, const String& get, const String& where);
};

}  // namespace morvo
