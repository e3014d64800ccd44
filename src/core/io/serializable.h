#pragma once

namespace morvo {

class InputStream;
class OutputStream;

// Something that writes itself to a stream and fills itself from one.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual void Serialize(OutputStream& stream) const = 0;
    virtual void Deserialize(InputStream& stream) = 0;
};

}  // namespace morvo
