/*
 * Gathers a stream's output in a fixed buffer and hands it to a POSIX descriptor, turning a failed
 * write into an exception. Bytes leave through WriteOut when the buffer fills, on a flush or on
 * Close, so an error can surface later than the output that it concerns. Whoever must know that
 * the tail arrived calls Close, since the destructor swallows failures.
 */
#include "playtest/checked_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quendrast::playtest {
namespace {

int OpenForWriting(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
    return descriptor;
}

}  // namespace

CheckedOutput::Buffer::Buffer(int descriptor, bool owned, std::string failure)
    : descriptor_(descriptor), owned_(owned), failure_(std::move(failure)) {
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

// What cannot be written by now has no one to tell.
CheckedOutput::Buffer::~Buffer() {
    try {
        Close();
    } catch (const std::exception&) {
        // Close leaves descriptor_ set only where WriteOut threw, so no descriptor is closed twice
        // here.
        if (owned_ && descriptor_ >= 0) ::close(descriptor_);
    }
}

void CheckedOutput::Buffer::WriteOut() {
    if (descriptor_ < 0) throw std::system_error(EBADF, std::generic_category(), failure_);
    const char* next = pbase();
    while (next < pptr()) {
        const ssize_t written = ::write(descriptor_, next, pptr() - next);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            const int error = errno;
            // Drops the unsent bytes, so that a later Close does not try them again.
            setp(bytes_.data(), bytes_.data() + bytes_.size());
            throw std::system_error(error, std::generic_category(), failure_);
        }
        // A write may take less than it was given: if it takes 1000 of 4096 bytes, the next round
        // sends the other 3096.
        next += written;
    }
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

CheckedOutput::Buffer::int_type CheckedOutput::Buffer::overflow(int_type c) {
    WriteOut();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int CheckedOutput::Buffer::sync() {
    WriteOut();
    return 0;
}

void CheckedOutput::Buffer::Close() {
    if (descriptor_ < 0) return;
    WriteOut();
    // Cleared before closing, so a second Close does nothing even if this one fails.
    const int descriptor = std::exchange(descriptor_, -1);
    if (owned_ && ::close(descriptor) != 0) throw std::system_error(errno, std::generic_category(), failure_);
}

// A failure of the buffer's reaches the writer as it is, not as the stream's own.
CheckedOutput::CheckedOutput(int descriptor, const std::string& name)
    : std::ostream(nullptr), buffer_(descriptor, false, "cannot write " + name) {
    // The base starts without a buffer and so with badbit set; rdbuf clears it, and only then can
    // exceptions be set without throwing at once.
    rdbuf(&buffer_);
    exceptions(badbit);
}

CheckedOutput::CheckedOutput(const std::filesystem::path& file)
    : std::ostream(nullptr), buffer_(OpenForWriting(file), true, "cannot write " + file.string()) {
    rdbuf(&buffer_);
    exceptions(badbit);
}

CheckedOutput::~CheckedOutput() = default;

void CheckedOutput::Close() { buffer_.Close(); }

}  // namespace quendrast::playtest
