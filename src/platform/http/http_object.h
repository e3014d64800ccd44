#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "core/base.h"

namespace morvo {

namespace host {
class WebRequest;
}

inline constexpr int HTTP_OK = 0;
inline constexpr int HTTP_NG = -98;  // any failure that has no code from the server

class ConnectionException : public IOException {
public:
    using IOException::IOException;
    int GetStatus() const { return -1; }
};

struct HttpRequest {
    String url;
    std::optional<Bytes> body{};  // a POST when present
    bool check = false;           // the reply begins with "OK", or is an error code and a text
    bool split = false;           // the payload is a series of blocks
    bool postMark = true;         // the body gets our servers' trailer, if Config::POST_MARK is on
};

// Runs one request at a time, blocking its caller, and remembers why the last one failed. Other threads may read the
// error and interrupt.
class HttpObject {
public:
    explicit HttpObject(bool retryEnable) : retryEnable_(retryEnable) {}

    // Throws on failure; with retries on, only once the player has given up on the network.
    Array<Bytes> Connect(const HttpRequest& request);
    Bytes Connect(const String& url, const std::optional<Bytes>& send, bool check);
    Array<Bytes> Connect(const String& url, const std::optional<Bytes>& send, bool check, bool split);
    void Interrupt();
    bool IsConnect() const;
    bool IsRetryEnable() const { return retryEnable_; }
    void SetRetryEnable(bool enable) { retryEnable_ = enable; }

    int GetErrorCode() const;
    // For the player: the server's text, else advice to check the connection.
    String GetErrorText() const;
    // The server's whole error reply.
    std::optional<String> GetErrorText2() const;
    std::optional<String> GetErrorUrl() const;
    int PopErrorCode();
    String PopErrorText();
    std::optional<String> PopErrorUrl();

    static String GetTimeStampParam();

private:
    struct Error {
        int code = HTTP_OK;
        std::optional<String> text{};
        std::optional<String> reply{};
        std::optional<String> url{};
    };

    Array<Bytes> Attempt(const HttpRequest& request);
    Bytes Transfer(const String& url, const std::optional<Bytes>& body);
    Bytes CheckStatus(const Bytes& reply);
    bool IsInterrupted() const;
    Error GetError() const;
    template <class Field>
    Field Pop(Field Error::*field);

    bool retryEnable_;
    bool askRetry_ = false;  // the last attempt failed on the network, so another might succeed

    mutable std::mutex lock_;  // guards what follows
    std::shared_ptr<host::WebRequest> http_;
    bool interrupted_ = false;
    Error error_;
};

}  // namespace morvo
