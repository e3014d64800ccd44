#include "shell/id.h"

#include <set>

#include "storage/stream_util.h"

namespace morvo {

const Id Id::Empty;

Id::Id(int value, String type, String name) : Value(value), Type(std::move(type)), name_(std::move(name)) {
    if (value != NONE) Key = Type.empty() ? Concat(value) : Concat(Type, u".", value);
}

const String& Id::Regist(const String& text) {
    static std::set<String> cache;
    return *cache.insert(text).first;
}

String Id::ToString() const {
    const std::size_t dot = Type.rfind(u'.');
    return Concat(dot == String::npos ? String() : Type.substr(dot + 1) + u".", name_, u"(", Value, u")");
}

void Id::Serialize(OutputStream& stream) const {
    for (const String& text : {name_, Type, Key}) StreamUtil::WriteString(stream, text);
    StreamUtil::WriteInt(stream, Value);
}

void Id::Deserialize(InputStream& stream) {
    for (String* text : {&name_, &Type, &Key}) *text = StreamUtil::ReadString(stream);
    Value = StreamUtil::ReadInt(stream);
}

}  // namespace morvo
