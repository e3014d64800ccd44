/*
 * Lets standard stream code read or write one of the program's own streams. Each constructor sets
 * either source_ or target_ and leaves the other null, which decides what the calls do. Reading
 * holds at most one byte ahead, and writing holds none.
 */
#include "core/io/wrapped_system_stream.h"

namespace morvo {

std::int64_t WrappedSystemStream::GetPosition() const {
    // position_ counts bytes taken from the source, so a byte held but not yet consumed is taken
    // off: 5 taken with 1 unread is position 4.
    const std::int64_t peeked = egptr() - gptr();
    return (source_ && source_->CanSeek() ? source_->GetPosition() : position_) - peeked;
}

void WrappedSystemStream::SetPosition(std::int64_t position) {
    // Asking for the current position, as tellg does through seekoff, must work even where nothing
    // can seek.
    if (position == GetPosition()) return;
    if (!source_) throw NotSupportedException();
    if (source_->CanSeek()) {
        source_->SetPosition(position);
    } else if (position == markedPosition_) {
        source_->Reset();
    } else {
        throw NotSupportedException();
    }
    position_ = position;
    // Drops the held byte, which belongs to the old place and would otherwise be read first.
    setg(nullptr, nullptr, nullptr);
}

void WrappedSystemStream::OnMark(int readLimit) {
    markedPosition_ = position_;
    if (source_) source_->Mark(readLimit);
}

void WrappedSystemStream::Close() { source_ ? source_->Close() : target_->Close(); }

auto WrappedSystemStream::underflow() -> int_type {
    const int byte = source_ ? source_->Read() : -1;
    if (byte < 0) return traits_type::eof();
    position_++;
    peeked_ = static_cast<char>(byte);
    setg(&peeked_, &peeked_, &peeked_ + 1);
    return byte;
}

auto WrappedSystemStream::overflow(int_type byte) -> int_type {
    if (!target_) return traits_type::eof();
    if (byte == traits_type::eof()) return 0;
    target_->Write(byte);
    position_++;
    return byte;
}

int WrappedSystemStream::sync() {
    if (target_) target_->Flush();
    return 0;
}

auto WrappedSystemStream::seekoff(off_type offset, std::ios_base::seekdir origin, std::ios_base::openmode which)
    -> pos_type {
    if (origin == std::ios_base::end) throw NotSupportedException();
    return seekpos(origin == std::ios_base::cur ? GetPosition() + offset : offset, which);
}

auto WrappedSystemStream::seekpos(pos_type position, std::ios_base::openmode) -> pos_type {
    SetPosition(position);
    return GetPosition();
}

}  // namespace morvo
