#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/base.h"
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"

namespace morvo {

template <class T>
class BasicCircle;
template <class T>
class BasicCylinder;
template <class T>
class BasicPoint;
template <class T>
class BasicRect;
template <class T>
class BasicSize;
class FixedFloat;
class Location;
class Vector3D;

// The byte encoding of everything that is stored or sent. Numbers are big-endian; a block is an int32 length (-1 when
// absent) and that many bytes; a text is a block of UTF-8. A read past the end throws EOFException.
class StreamUtil {
public:
    // ---- Bytes ----
    // Exactly `size` bytes; none for -1, the length of an absent block.
    static Bytes Read(InputStream& stream, int size);
    static Bytes& Read(InputStream& stream, Bytes& buffer, int size);
    // The rest of the stream.
    static Bytes Read(InputStream& stream);
    // With `sized` a block, empty when absent; otherwise the rest of the stream.
    static Bytes Read(InputStream& stream, bool sized);
    static std::optional<Bytes> ReadOptionalBlock(InputStream& stream);
    static void Write(OutputStream& os, const Bytes& data, bool sized = false);
    static void WriteOptionalBlock(OutputStream& os, const std::optional<Bytes>& data);

    // ---- Numbers. The narrow writers take the low bits; an unsigned value is written as its signed twin. ----
    static bool ReadBoolean(InputStream& stream);  // true only for the byte 1
    static int ReadByte(InputStream& stream);
    static int ReadUnsignedByte(InputStream& stream);
    static int ReadShort(InputStream& stream);
    static int ReadUnsignedShort(InputStream& stream);
    static int ReadShortLE(InputStream& stream);
    static int ReadInt(InputStream& stream);
    static std::uint32_t ReadUnsignedInt(InputStream& stream);
    static int ReadIntLE(InputStream& stream);
    static std::int64_t ReadLong(InputStream& stream);
    static std::uint64_t ReadUnsignedLong(InputStream& stream);
    static std::int64_t ReadLongLE(InputStream& stream);
    static float ReadFloat(InputStream& stream);
    static double ReadDouble(InputStream& stream);
    // An int32 in ten-thousandths, as older saves have it.
    static float ReadFloat_iOS_OLD(InputStream& stream);

    static void WriteBoolean(OutputStream& os, bool value);
    static void WriteByte(OutputStream& os, int value);
    static void WriteShort(OutputStream& os, int value);
    static void WriteInt(OutputStream& os, int value);
    static void WriteLong(OutputStream& os, std::int64_t value);
    static void WriteFloat(OutputStream& os, float value);
    static void WriteDouble(OutputStream& os, double value);

    // ---- Texts. Bytes that are not UTF-8 are read as Shift_JIS. ----
    static String ReadString(InputStream& stream);  // empty when absent
    static std::optional<String> ReadOptionalString(InputStream& stream);
    static void WriteString(OutputStream& os, StringView text);
    static void WriteOptionalString(OutputStream& os, const std::optional<String>& text);

    // ---- Value types, number by number. An empty value is written like any other. ----
    static BasicPoint<int> ReadPoint(InputStream& stream);
    static BasicPoint<float> ReadPointF(InputStream& stream);
    static Location ReadLocation(InputStream& stream);
    static BasicCircle<int> ReadCircle(InputStream& stream);
    static BasicCircle<float> ReadCircleF(InputStream& stream);
    static BasicCylinder<int> ReadCylinder(InputStream& stream);
    static BasicCylinder<float> ReadCylinderF(InputStream& stream);
    static BasicRect<int> ReadRect(InputStream& stream);
    static BasicRect<float> ReadRectF(InputStream& stream);
    static BasicSize<int> ReadSize(InputStream& stream);
    static BasicSize<float> ReadSizeF(InputStream& stream);
    static Vector3D ReadVector3D(InputStream& stream);
    static FixedFloat ReadFixedFloat(InputStream& stream);
    static Vector3D ReadVector3D_iOS_OLD(InputStream& stream);

    static void WritePoint(OutputStream& os, const BasicPoint<int>& value);
    static void WritePointF(OutputStream& os, const BasicPoint<float>& value);
    static void WriteLocation(OutputStream& os, const Location& value);
    static void WriteCircle(OutputStream& os, const BasicCircle<int>& value);
    static void WriteCircleF(OutputStream& os, const BasicCircle<float>& value);
    static void WriteCylinder(OutputStream& os, const BasicCylinder<int>& value);
    static void WriteCylinderF(OutputStream& os, const BasicCylinder<float>& value);
    static void WriteRect(OutputStream& os, const BasicRect<int>& value);
    static void WriteRectF(OutputStream& os, const BasicRect<float>& value);
    static void WriteSize(OutputStream& os, const BasicSize<int>& value);
    static void WriteSizeF(OutputStream& os, const BasicSize<float>& value);
    static void WriteVector3D(OutputStream& os, const Vector3D& value);
    static void WriteFixedFloat(OutputStream& os, const FixedFloat& value);

    // ---- Anything, by its type. The definitions are in stream_objects.h, for the few who need them. ----
    // Numbers, texts and FixedFloat as above, an enumeration as int32. An array (with an int32 count) or an object with
    // Serialize and Deserialize comes after a presence byte; hold it in a std::optional or a Ref if it may be absent.
    template <class T>
    static void WriteObject(OutputStream& os, const T& value);
    template <class T>
    static T ReadObject(InputStream& stream);
    // Fills an existing object. False when it was stored as absent; at the end of the data it is left as it is.
    template <class T>
    static bool ReadObject(InputStream& stream, T& object);
    // A count of 1, 2, 4 or 8 bytes, then the elements. An absent array has the count -1, and reads as empty.
    template <class T>
    static void WriteArray(OutputStream& os, const Array<T>& array, int countBytes);
    template <class T>
    static Array<T> ReadArray(InputStream& stream, int countBytes);
    // Keeps the length of `array`.
    template <class T>
    static void ReadArray(InputStream& stream, Array<T>& array, int countBytes);
    // An object as its id in a registry such as the application's CommonControl; -1 for null.
    template <class Registry, class T>
    static void WriteId(OutputStream& os, Registry& registry, const Ref<T>& object);
    template <class T, class Registry>
    static Ref<T> ReadId(InputStream& stream, Registry& registry);
    // An enumerator by its name, which a ToString beside the enumeration supplies.
    template <class Enumeration>
    static void WriteEnum(OutputStream& os, Enumeration value) {
        WriteString(os, ToString(value));
    }
    static void WriteDoubleIntArray(OutputStream& os, const std::optional<Array<Array<int>>>& rows);

    // ---- Section versions ----
    // Makes a section's version current on its stream for as long as it lives.
    class [[nodiscard]] VersionObject {
    public:
        VersionObject(InputStream& stream, int version) : stream_(stream) { stream_.PushVersion(version); }
        VersionObject(const VersionObject&) = delete;
        VersionObject& operator=(const VersionObject&) = delete;
        ~VersionObject() { stream_.PopVersion(); }

    private:
        InputStream& stream_;
    };
    static void WriteVersion(OutputStream& os, int code);
    // A section without the stamp has version 0.
    static VersionObject ReadVersion(InputStream& stream);

    // ---- Work put off until a whole load has finished, such as resolving links ----
    using FinalDeserialize = std::function<void()>;
    static void AddFinalDeserialize(FinalDeserialize method);
    static void ExecuteFinalDeserialize();
    static void ClearFinalDeserialize();
    // Bracket a nested load; Pop runs that load's callbacks.
    static void PushFinalDeserialize();
    static void PopFinalDeserialize();

    // ---- Translation of stored texts, used while Config::SAVEDATA_LOCALIZE is on ----
    static inline bool TranslateEnable = true;
    static String ReadTranslate(const String& text);
    // In the editor, collects the text into the translation table's file.
    static void WriteTranslate(StringView text);
};

}  // namespace morvo
