/*
 * Computes digests and random bytes through OpenSSL, each call standing alone, and throws where
 * the library reports a failure.
 */
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "desktop/services/libraries.h"

namespace morvo::desktop {
namespace {

class OpenSslDigest : public host::Digest {
public:
    std::vector<std::uint8_t> Compute(Kind kind, std::span<const std::uint8_t> data) const override {
        // Any kind but Md5 and Sha1 gets SHA-256. The method sets the length of the result: 16, 20
        // or 32 bytes.
        const EVP_MD* method = kind == Kind::Md5 ? EVP_md5() : kind == Kind::Sha1 ? EVP_sha1() : EVP_sha256();
        std::vector<std::uint8_t> digest(EVP_MD_get_size(method));
        if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, method, nullptr)) {
            throw std::runtime_error("cannot compute a digest");
        }
        return digest;
    }

    std::vector<std::uint8_t> GetRandomBytes(int count) const override {
        std::vector<std::uint8_t> bytes(count);
        // A failure may be -1 as well as 0, so a plain truth test would let it pass.
        if (RAND_bytes(bytes.data(), count) != 1) throw std::runtime_error("no secure random bytes are to be had");
        return bytes;
    }
};

}  // namespace

std::unique_ptr<host::Digest> MakeDigest() { return std::make_unique<OpenSslDigest>(); }

}  // namespace morvo::desktop
