#pragma once

#include <cstdint>
#include <optional>

#include "core/base.h"

namespace morvo {

class DataInputStream;
class DataOutputStream;
class InputStream;

// A phone's raw storage area. Ours has size 0: it reads as nothing and ignores writes.
class ScratchPad {
public:
    static int GetSPSize(int /*spid*/) { return 0; }
    static Ref<InputStream> Open(int /*spid*/, int /*pos*/, int /*length*/, int /*mode*/) { return {}; }
    static Ref<DataInputStream> OpenDataInputStream(int /*spid*/, int /*pos*/, int /*length*/) { return {}; }
    static Ref<DataOutputStream> OpenDataOutputStream(int /*spid*/, int /*pos*/, int /*length*/) { return {}; }
    static std::optional<Bytes> ReadByteArray(int /*spid*/, int /*pos*/, int /*length*/) { return std::nullopt; }
    static int ReadInt(int /*spid*/, int /*pos*/) { return 0; }
    static std::int64_t ReadLong(int /*spid*/, int /*pos*/) { return 0; }
    static void WriteByteArray(int /*spid*/, int /*pos*/, const Bytes& /*data*/) {}
    static void WriteInt(int /*spid*/, int /*pos*/, int /*data*/) {}
    static void WriteLong(int /*spid*/, int /*pos*/, std::int64_t /*data*/) {}
};

}  // namespace morvo
