/*
 * Runs SQL text against one SQLite file and returns the rows as host values. Execute opens the
 * connection on first use, prepares the text, binds the arguments, steps to the end and copies out
 * the rows, while Check turns error codes from these steps into DatabaseError. One mutex is held
 * for a whole call, so calls from several threads run one after another.
 */
#include <sqlite3.h>

#include <mutex>

#include "core/base.h"
#include "desktop/services/libraries.h"

namespace morvo::desktop {
namespace {

using Value = host::Database::Value;
using Blob = std::vector<std::uint8_t>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int Bind(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(statement, place, *number);
    if (const auto* text = std::get_if<String>(&value)) {
        const std::string bytes = ToUtf8(*text);
        // SQLITE_TRANSIENT makes SQLite take its own copy, since bytes is gone when this returns.
        return sqlite3_bind_text64(statement, place, bytes.data(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    const auto* blob = std::get_if<Blob>(&value);
    if (!blob) return sqlite3_bind_null(statement, place);
    // An empty vector may give a null pointer, which SQLite would bind as NULL instead of a blob
    // of no bytes.
    if (blob->empty()) return sqlite3_bind_zeroblob(statement, place, 0);
    return sqlite3_bind_blob64(statement, place, blob->data(), blob->size(), SQLITE_TRANSIENT);
}

Value ReadColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return sqlite3_column_int(statement, column);

    // A floating-point column also comes here: asking for its blob converts it to text, so the
    // length must be asked for afterwards.
    const auto* first = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const std::string_view bytes(first, sqlite3_column_bytes(statement, column));
    if (type == SQLITE_BLOB) return Blob(bytes.begin(), bytes.end());
    return FromUtf8(bytes);
}

host::Database::Row ReadRow(sqlite3_stmt* statement) {
    host::Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.emplace_back(FromUtf8(sqlite3_column_name(statement, column)), ReadColumn(statement, column));
    }
    return row;
}

class SqliteDatabase : public host::Database {
public:
    explicit SqliteDatabase(std::filesystem::path file) : file_(std::move(file)) {}

    std::vector<Row> Execute(StringView text, const std::vector<Value>& arguments) override {
        std::lock_guard lock(mutex_);
        if (!connection_) Open();
        const Statement statement = Prepare(ToUtf8(text));
        // SQLite counts places from 1; one argument too many fails in Check, while a place left
        // without one reads as NULL.
        for (int place = 0; const Value& argument : arguments) Check(Bind(statement.get(), ++place, argument));

        std::vector<Row> rows;
        while (Check(sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
        return rows;
    }

private:
    void Open() {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file_.c_str(), &opened);
        // A failed open can still hand back a handle to close, so it is owned before the result is
        // looked at.
        Connection connection(opened, sqlite3_close);
        if (result != SQLITE_OK) throw host::DatabaseError(file_.string() + ": " + sqlite3_errstr(result));
        using enum std::filesystem::perms;
        std::filesystem::permissions(file_, owner_read | owner_write, ignored);
        // Set last, so that after a failed open the next Execute tries again.
        connection_ = std::move(connection);
    }

    Statement Prepare(const std::string& text) {
        sqlite3_stmt* prepared = nullptr;
        const char* rest = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), text.c_str(), -1, &prepared, &rest));
        Statement statement(prepared, sqlite3_finalize);
        // Blank text or a lone comment prepares to null. "SELECT 1; " passes, but in "SELECT 1;
        // SELECT 2" rest is at 9 and the search stops at the S at 10.
        if (!statement || text.find_first_not_of("; \t\r\n", rest - text.c_str()) != std::string::npos) {
            throw host::DatabaseError("exactly one statement is expected");
        }
        return statement;
    }

    int Check(int result) {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw host::DatabaseError(sqlite3_errmsg(connection_.get()));
    }

    using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

    const std::filesystem::path file_;
    std::mutex mutex_;
    Connection connection_{nullptr, sqlite3_close};
};

}  // namespace

std::unique_ptr<host::Database> MakeDatabase(std::filesystem::path file) {
    return std::make_unique<SqliteDatabase>(std::move(file));
}

}  // namespace morvo::desktop
