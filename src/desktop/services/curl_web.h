#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "host/web.h"

namespace morvo::desktop {

// Whether this is an http or https address that names a server.
bool IsWebAddress(std::u16string_view url);

// The HTTP client. Each request runs on a thread of its own.
class CurlWeb : public host::Web {
public:
    ~CurlWeb() override { CancelAll(); }

    std::shared_ptr<host::WebRequest> Send(host::WebQuery query) override;

    bool IsBusy();
    void CancelAll();

private:
    std::vector<std::shared_ptr<host::WebRequest>> GetUnfinished();

    std::mutex mutex_;
    std::vector<std::weak_ptr<host::WebRequest>> requests_;
};

}  // namespace morvo::desktop
