#pragma once

#include "core/base.h"

namespace morvo {

// A folder of the application's data for files that came from a server. The server names them, so a key that is more
// than a plain file name throws.
class DownloadCache {
public:
    // `folder` ends in a slash.
    constexpr explicit DownloadCache(StringView folder) : folder_(folder) {}

    void Put(const String& key, const Bytes& data) const;
    std::optional<Bytes> Get(const String& key) const;
    bool Has(const String& key) const;

private:
    String PathOf(const String& key) const;

    StringView folder_;
};

}  // namespace morvo
