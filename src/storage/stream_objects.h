/*
 * Chooses the stored form of a value from its type at compile time. Numbers, enums, strings and
 * FixedFloat are stored directly, while optionals, references and other objects get a presence
 * byte and then a body, which is either an array or the object's own Serialize. Arrays are a count
 * followed by their elements, which come back through WriteObject and ReadObject. The two must
 * test types in matching order, since a type that took different branches would be read in another
 * layout than it was written.
 */
#pragma once

// StreamUtil's serialisers that go by the type of a value.

#include <type_traits>

#include "core/io/big_endian.h"
#include "core/math/fixed_float.h"
#include "storage/stream_util.h"

namespace morvo {
namespace stream_objects {

// The width of a count is not stored in the stream, so a reader must pass the same width as the
// writer did. This one serves wherever the caller cannot choose.
inline constexpr int DEFAULT_COUNT_BYTES = 4;

// A type without a value_type, such as int, merely fails the concept instead of stopping the
// compilation. The two concepts below work the same way.
template <class T>
concept IsArray = std::is_same_v<T, Array<typename T::value_type>>;
template <class T>
concept IsOptional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept IsRef = std::is_same_v<T, Ref<typename T::element_type>>;

void WriteCount(OutputStream& os, int count, int countBytes);
std::int64_t ReadCount(InputStream& stream, int countBytes);

// Objects may hold objects, to a depth that outside data must not choose freely.
class [[nodiscard]] NestingGuard {
public:
    // The 257th body inside one another throws. deeper_ is already complete at that point, so its
    // destructor runs even though this constructor does not finish.
    NestingGuard() : deeper_(depth_, depth_ + 1) {
        if (depth_ > MAX_DEPTH) throw IOException(u"objects nested too deeply");
    }

private:
    static constexpr int MAX_DEPTH = 256;
    // Each thread counts the depth of its own reads.
    static inline thread_local int depth_ = 0;
    ScopedValue<int> deeper_;
};

// What follows a presence byte.
template <class T>
void WriteBody(OutputStream& os, const T& value) {
    if constexpr (IsArray<T>) {
        StreamUtil::WriteArray(os, value, DEFAULT_COUNT_BYTES);
    } else {
        value.Serialize(os);
    }
}

template <class T>
void ReadBody(InputStream& stream, T& value) {
    // Held until the body is read, so objects inside it count as deeper. Arrays directly within
    // arrays recurse in ReadElements without a guard, as their depth is fixed by the type and not
    // by the data.
    const NestingGuard guard;
    if constexpr (IsArray<T>) {
        value = StreamUtil::ReadArray<typename T::value_type>(stream, DEFAULT_COUNT_BYTES);
    } else {
        value.Deserialize(stream);
    }
}

// An inner array has no presence byte, and the count width of the outer one.
template <class T>
Array<T> ReadElements(InputStream& stream, int countBytes) {
    Array<T> array;
    // The array grows as elements are read and is not sized from the stored count, so a huge count
    // in a short stream reserves nothing in advance.
    for (std::int64_t left = ReadCount(stream, countBytes); left > 0; left--) {
        if constexpr (IsArray<T>) {
            array.Add(ReadElements<typename T::value_type>(stream, countBytes));
        } else {
            array.Add(StreamUtil::ReadObject<T>(stream));
        }
    }
    return array;
}

}  // namespace stream_objects

template <class T>
void StreamUtil::WriteObject(OutputStream& os, const T& value) {
    using namespace stream_objects;
    if constexpr (std::is_arithmetic_v<T>) {
        WriteBigEndian(os, value);
    } else if constexpr (std::is_enum_v<T>) {
        // Takes four bytes whatever the underlying type of the enum is.
        WriteInt(os, static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, String> || std::is_same_v<T, std::optional<String>>) {
        // Has to come before the test for optionals: an absent string is stored as the length -1
        // in four bytes, not as a presence byte of 0.
        WriteOptionalString(os, value);
    } else if constexpr (std::is_same_v<T, FixedFloat>) {
        WriteFixedFloat(os, value);
    } else if constexpr (IsOptional<T> || IsRef<T>) {
        WriteBoolean(os, static_cast<bool>(value));
        if (value) WriteBody(os, *value);
    } else {
        // A plain object is always present, and the byte gives it the same layout as an optional
        // or a reference that holds one.
        WriteBoolean(os, true);
        WriteBody(os, value);
    }
}

template <class T>
T StreamUtil::ReadObject(InputStream& stream) {
    using namespace stream_objects;
    // Value-initialised, so an object marked as absent comes back as zero, null or its default
    // state.
    T value{};
    if constexpr (std::is_same_v<T, bool>) {
        value = ReadBoolean(stream);
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = ReadBigEndian<T>(stream);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInt(stream));
    } else if constexpr (std::is_same_v<T, String>) {
        value = ReadString(stream);
    } else if constexpr (std::is_same_v<T, std::optional<String>>) {
        value = ReadOptionalString(stream);
    } else if constexpr (std::is_same_v<T, FixedFloat>) {
        value = ReadFixedFloat(stream);
    } else if constexpr (IsOptional<T>) {
        if (ReadBoolean(stream)) ReadBody(stream, value.emplace());
    } else if constexpr (IsRef<T>) {
        // The new object is assigned first and then filled through the result of the assignment.
        if (ReadBoolean(stream)) ReadBody(stream, *(value = MakeRef<typename T::element_type>()));
    } else {
        if (ReadBoolean(stream)) ReadBody(stream, value);
    }
    return value;
}

template <class T>
bool StreamUtil::ReadObject(InputStream& stream, T& object) {
    // At the end of the stream the object keeps the state it had and the answer is still true;
    // false means that a stored byte marked it as absent.
    if (stream.Available() <= 0) return true;
    const bool present = ReadBoolean(stream);
    if (present) stream_objects::ReadBody(stream, object);
    return present;
}

template <class T>
void StreamUtil::WriteArray(OutputStream& os, const Array<T>& array, int countBytes) {
    stream_objects::WriteCount(os, array.Size(), countBytes);
    for (const T& element : array) {
        if constexpr (stream_objects::IsArray<T>) {
            // An inner array is written as count and elements only. With one-byte counts, {{1, 2},
            // {3}} of int gives 2, then 2 and two numbers, then 1 and one number, 15 bytes in all.
            WriteArray(os, element, countBytes);
        } else {
            WriteObject(os, element);
        }
    }
}

template <class T>
Array<T> StreamUtil::ReadArray(InputStream& stream, int countBytes) {
    // A stream with nothing left gives an empty array instead of an error about a missing count.
    return stream.Available() > 0 ? stream_objects::ReadElements<T>(stream, countBytes) : Array<T>();
}

template <class T>
void StreamUtil::ReadArray(InputStream& stream, Array<T>& array, int countBytes) {
    // The whole stored array is read first, so the stream ends up behind it whatever the size of
    // the target. Five stored elements fill a target of three and lose the last two; two stored
    // elements leave its third as it was.
    const Array<T> stored = ReadArray<T>(stream, countBytes);
    std::copy_n(stored.begin(), std::min(stored.Size(), array.Size()), array.begin());
}

template <class Registry, class T>
void StreamUtil::WriteId(OutputStream& os, Registry& registry, const Ref<T>& object) {
    // -1 stands for null, so the registry must not give that id to an object.
    WriteInt(os, object ? registry.ToId(object) : -1);
}

template <class T, class Registry>
Ref<T> StreamUtil::ReadId(InputStream& stream, Registry& registry) {
    const int id = ReadInt(stream);
    return id == -1 ? nullptr : registry.template FromId<T>(id);
}

}  // namespace morvo
