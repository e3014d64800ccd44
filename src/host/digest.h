#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace morvo::host {

// Digests and secure random bytes. Any thread.
class Digest {
public:
    enum class Kind { Md5, Sha1, Sha256 };

    virtual ~Digest() = default;

    virtual std::vector<std::uint8_t> Compute(Kind kind, std::span<const std::uint8_t> data) const = 0;
    virtual std::vector<std::uint8_t> GetRandomBytes(int count) const = 0;
};

}  // namespace morvo::host
