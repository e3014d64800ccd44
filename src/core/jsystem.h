#pragma once

#include "core/base.h"

namespace morvo {

// The process and its memory.
class JRuntime {
public:
    static JRuntime& GetRuntime();

    [[noreturn]] void Exit(int status);
    // In bytes.
    std::int64_t FreeMemory();
    std::int64_t TotalMemory();
    // Memory is released as its owners go, so there is nothing to collect.
    void Gc() {}
};

struct JSystem {
    // The two ranges may overlap.
    template <class T>
    static void Arraycopy(const Array<T>& source, int from, Array<T>& target, int to, int length) {
        source.CheckRange(from, length);
        target.CheckRange(to, length);
        const T* first = source.Data() + from;
        if (&source == &target && from < to) {
            std::copy_backward(first, first + length, target.Data() + to + length);
        } else if (&source != &target || from > to) {
            std::copy(first, first + length, target.Data() + to);
        }
    }

    // The host's wall clock, since 1970-01-01 00:00 UTC.
    static std::int64_t CurrentTimeMillis();
    // The device's name for "microedition.platform" and "Platform"; no other key has a value.
    static std::optional<String> GetProperty(StringView key);

    [[noreturn]] static void Exit(int status) { JRuntime::GetRuntime().Exit(status); }
    static void Gc() { JRuntime::GetRuntime().Gc(); }
};

}  // namespace morvo
