/*
 * Reads and writes geometry values, FixedFloat and the counts that stand before arrays. The
 * readers let each value fill itself through its own Deserialize, while most writers send the
 * numbers out one by one through WriteNumbers. WriteCount and ReadCount are a pair used by the
 * array templates of the header, and both settle the width through WidthOf, so that they agree on
 * the bytes.
 */
#include "storage/stream_objects.h"

#include "core/geometry/circle.h"
#include "core/geometry/location.h"
#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "core/geometry/size.h"
#include "core/math/vector3d.h"

namespace morvo {
namespace {

template <class Value>
Value ReadValue(InputStream& stream) {
    // The value type needs a default constructor, since Deserialize fills an object that already
    // exists.
    Value value;
    value.Deserialize(stream);
    return value;
}

// Unlike the value's own Serialize, this does not refuse an empty one.
template <class Value>
void WriteNumbers(OutputStream& os, Value value) {
    // Each number is written in its own type, so one body serves the integer and the float shapes.
    // The parameter is a copy that may be modified, though the callers hold their values as const.
    value.ForEachNumber([&](auto number) { WriteBigEndian(os, number); });
}

}  // namespace

Point StreamUtil::ReadPoint(InputStream& stream) { return ReadValue<Point>(stream); }
PointF StreamUtil::ReadPointF(InputStream& stream) { return ReadValue<PointF>(stream); }
Location StreamUtil::ReadLocation(InputStream& stream) { return ReadValue<Location>(stream); }
Circle StreamUtil::ReadCircle(InputStream& stream) { return ReadValue<Circle>(stream); }
CircleF StreamUtil::ReadCircleF(InputStream& stream) { return ReadValue<CircleF>(stream); }
Cylinder StreamUtil::ReadCylinder(InputStream& stream) { return ReadValue<Cylinder>(stream); }
CylinderF StreamUtil::ReadCylinderF(InputStream& stream) { return ReadValue<CylinderF>(stream); }
Rect StreamUtil::ReadRect(InputStream& stream) { return ReadValue<Rect>(stream); }
RectF StreamUtil::ReadRectF(InputStream& stream) { return ReadValue<RectF>(stream); }
Size StreamUtil::ReadSize(InputStream& stream) { return ReadValue<Size>(stream); }
SizeF StreamUtil::ReadSizeF(InputStream& stream) { return ReadValue<SizeF>(stream); }
Vector3D StreamUtil::ReadVector3D(InputStream& stream) { return ReadValue<Vector3D>(stream); }
FixedFloat StreamUtil::ReadFixedFloat(InputStream& stream) { return ReadValue<FixedFloat>(stream); }

Vector3D StreamUtil::ReadVector3D_iOS_OLD(InputStream& stream) {
    // x and y are read in statements of their own because C++ does not fix the order in which
    // arguments are evaluated. Three reads inside the constructor call could swap the coordinates.
    const float x = ReadFloat_iOS_OLD(stream);
    const float y = ReadFloat_iOS_OLD(stream);
    return Vector3D(x, y, ReadFloat_iOS_OLD(stream));
}

void StreamUtil::WritePoint(OutputStream& os, const Point& value) { WriteNumbers(os, value); }
void StreamUtil::WritePointF(OutputStream& os, const PointF& value) { WriteNumbers(os, value); }
void StreamUtil::WriteLocation(OutputStream& os, const Location& value) { WriteNumbers(os, value); }
void StreamUtil::WriteCircle(OutputStream& os, const Circle& value) { WriteNumbers(os, value); }
void StreamUtil::WriteCircleF(OutputStream& os, const CircleF& value) { WriteNumbers(os, value); }
void StreamUtil::WriteCylinder(OutputStream& os, const Cylinder& value) { WriteNumbers(os, value); }
void StreamUtil::WriteCylinderF(OutputStream& os, const CylinderF& value) { WriteNumbers(os, value); }
void StreamUtil::WriteRect(OutputStream& os, const Rect& value) { WriteNumbers(os, value); }
void StreamUtil::WriteRectF(OutputStream& os, const RectF& value) { WriteNumbers(os, value); }
void StreamUtil::WriteSize(OutputStream& os, const Size& value) { WriteNumbers(os, value); }
void StreamUtil::WriteSizeF(OutputStream& os, const SizeF& value) { WriteNumbers(os, value); }
// Vector3D and FixedFloat use their own Serialize, unlike the shapes above.
void StreamUtil::WriteVector3D(OutputStream& os, const Vector3D& value) { value.Serialize(os); }
void StreamUtil::WriteFixedFloat(OutputStream& os, const FixedFloat& value) { value.Serialize(os); }

void StreamUtil::WriteDoubleIntArray(OutputStream& os, const std::optional<Array<Array<int>>>& rows) {
    // The flag means "absent", the reverse of the presence byte in WriteObject. No rows give the
    // single byte 1, while an empty list gives 0 and then a four-byte count of 0.
    WriteBoolean(os, !rows);
    if (rows) WriteArray(os, *rows, stream_objects::DEFAULT_COUNT_BYTES);
}

namespace stream_objects {
namespace {

// A width other than 1, 2 or 8 falls back to four bytes.
int WidthOf(int countBytes) {
    return countBytes == 1 || countBytes == 2 || countBytes == 8 ? countBytes : DEFAULT_COUNT_BYTES;
}

}  // namespace

void WriteCount(OutputStream& os, int count, int countBytes) {
    const int width = WidthOf(countBytes);
    // The limit is the largest signed number of the width, and is itself refused: one byte gives
    // 127, so at most 126 elements, and two bytes give 32767, so at most 32766.
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max() >> 8 * (8 - width);
    if (count >= limit)
        throw ArgumentException(Concat(u"StreamUtil.WriteArray : out of range ", count, u" >= ", limit));
    WriteBigEndianBits(os, count, width);
}

std::int64_t ReadCount(InputStream& stream, int countBytes) {
    // Shifting the count to the top of 64 bits and back extends its sign. With one byte, 0xFF goes
    // up by 56 bits and returns as -1, while 0x7E returns as 126; with eight bytes the shift is 0.
    const int unusedBits = 8 * (8 - WidthOf(countBytes));
    const auto count =
        static_cast<std::int64_t>(ReadBigEndianBits(stream, WidthOf(countBytes)) << unusedBits) >> unusedBits;
    // A count of -1 is let through, and ReadElements then makes an empty array of it, as its loop
    // runs only for counts above 0.
    if (count < -1) throw IOException(Concat(u"negative array length ", count));
    return count;
}

}  // namespace stream_objects
}  // namespace morvo
