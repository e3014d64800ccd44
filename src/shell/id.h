#pragma once

#include "core/base.h"
#include "core/io/serializable.h"

namespace morvo {

// A number with a name, which knows the class that declares it. Ids compare by their number.
class Id : public ISerializable {
public:
    static constexpr int NONE = -1;
    static const Id Empty;

    // `type` is the declaring class's full name, with dots between its parts.
    explicit Id(int value = NONE, String type = {}, String name = u"Unknown");

    // The one shared copy of a text.
    static const String& Regist(const String& text);

    operator int() const { return Value; }
    bool Equals(int value) const { return Value == value; }
    const String& GetName() const { return name_; }
    // Such as "CommonControl.EVT_HIDDEN(1)".
    String ToString() const;

    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;

    int Value;
    String Type;
    String Key;  // tells ids of different classes apart; empty for NONE

private:
    String name_;
};

}  // namespace morvo
