#include "storage/file_names.h"

namespace morvo {

bool IsConfinedName(StringView name) {
    if (name.find(u'\0') != StringView::npos) return false;
    while (true) {
        const auto separator = name.find_first_of(u"/\\");
        if (name.substr(0, separator) == u"..") return false;
        if (separator == StringView::npos) return true;
        name.remove_prefix(separator + 1);
    }
}

String WithoutExtension(StringView name) { return String(name.substr(0, name.rfind(u'.'))); }

String WithoutFolder(StringView name) { return String(name.substr(name.rfind(u'/') + 1)); }

String WithClosingSlash(StringView folder) { return Concat(folder, folder.ends_with(u'/') ? u"" : u"/"); }

String DamagedFileName(StringView name, const std::function<bool(const String&)>& isTaken) {
    const String first = Concat(name, u"_damaged");
    if (!isTaken(first)) return first;
    for (int count = 2;; count++) {
        String next = Concat(first, u"_", count);
        if (!isTaken(next)) return next;
    }
}

}  // namespace morvo
