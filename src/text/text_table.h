#pragma once

#include <map>
#include <optional>

#include "core/base.h"

namespace morvo {

class InputStream;
class JarInflater;
class OutputStream;

// Texts by number: the system's own from 0, and from USERHEAD those that are registered at run time and can be stored.
// UI thread only.
class TextTable {
public:
    static constexpr int USERHEAD = 1'000'000;

    // The tag of later registrations, and of Clear.
    static void SetTag(const String& tag) { tag_ = tag; }
    // The same text under the same tag always has the same id.
    static int Regist(const String& text);
    static std::optional<String> Get(int id);
    static void Clear();

    // The system's texts, from the lines "id, tag, text" of the archive's "strtbl.txt".
    static void Load(const JarInflater& jar);

    // The registered texts.
    static void Serialize(OutputStream& stream);
    static void Deserialize(InputStream& stream);

private:
    struct TextData {
        String tag_;
        String text_;
    };

    // By slot. They are maps, so that a wild number in a file costs no memory.
    static inline std::map<int, TextData> systemTable_;
    static inline std::map<int, TextData> userTable_;
    static inline String tag_;
};

}  // namespace morvo
