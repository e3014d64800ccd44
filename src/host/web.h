#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvo::host {

// A GET, unless it has a body or form fields to post.
struct WebQuery {
    std::u16string url{};
    std::optional<std::vector<std::uint8_t>> body{};
    std::vector<std::pair<std::u16string, std::u16string>> form{};
    int timeoutMillis = 60'000;
};

// A request under way or finished. Dropping it cancels it. Any thread.
class WebRequest {
public:
    virtual ~WebRequest() = default;

    virtual bool IsDone() const = 0;

    // Once it is done: empty on success. A status of 400 or more is an error too.
    virtual std::u16string GetError() const = 0;
    virtual std::vector<std::uint8_t> GetBody() const = 0;

    virtual void Cancel() = 0;
};

// The HTTP client. It speaks http and https only, verifies certificates and caps replies at 32 MB. An address without
// a server, which is what an unset setting gives, fails at once without leaving the machine. Any thread.
class Web {
public:
    virtual ~Web() = default;

    virtual std::shared_ptr<WebRequest> Send(WebQuery query) = 0;
};

}  // namespace morvo::host
