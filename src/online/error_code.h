/*
 * Names the servers' refusal numbers as plain int constants, which compare with a received code
 * without a cast.
 */
#pragma once

namespace morvo {

// What the servers answer when they refuse a request; see Http::GetErrorCode.
struct ErrorCode {
    // The values must match what the servers send, so they are written out and cannot be
    // renumbered here alone.
    static constexpr int ERROR_NG = 1, ERROR_MAINTENANCE = 2, ERROR_CHECK_SUM = 3, ERROR_VERSIONUP = 4,
                         ERROR_PARAM_MISSING = 5, ERROR_PARAM_NG = 6, ERROR_USER_AGENT = 7, ERROR_SIGNATURE = 8,
                         ERROR_WRITE_FILE = 9, ERROR_READ_FILE = 10, ERROR_MAKE_DIR = 11;
    static constexpr int ERROR_DB_CONNECT = 100, ERROR_DB_TRANSACTION = 101, ERROR_DB_COMMIT = 102,
                         ERROR_DB_ROLLBACK = 103, ERROR_DB_QUERY = 104;
    // Friend codes run from 200 to 206; the gift code starts apart at 210.
    static constexpr int ERROR_FRIEND_FULL = 200, ERROR_FRIEND_APPLY_FULL = 201, ERROR_FRIEND_ALREADY_APPLY = 202,
                         ERROR_FRIEND_ALREADY_FRIEND = 203, ERROR_FRIEND_SEARCH_NOT_FOUND = 204,
                         ERROR_FRIEND_FAILE_APPROBE = 205, ERROR_FRIEND_CONNECTION = 206;
    static constexpr int ERROR_GIFT_NOT_FOUND = 210;
};

}  // namespace morvo
