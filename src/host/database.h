#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace morvo::host {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The SQL database in the data folder, opened on first use. Any thread.
class Database {
public:
    using Value = std::variant<std::monostate, std::int32_t, std::u16string, std::vector<std::uint8_t>>;
    using Row = std::vector<std::pair<std::u16string, Value>>;

    virtual ~Database() = default;

    // Runs exactly one statement, with `arguments` bound to its "?" marks, and gives the rows that it selects.
    // Throws `DatabaseError`.
    virtual std::vector<Row> Execute(std::u16string_view statement, const std::vector<Value>& arguments = {}) = 0;
};

}  // namespace morvo::host
