/*
 * Both readers go through Require, which takes the optional by value so that its bytes can be
 * moved out to the caller, and throws before touching an empty one.
 */
#include "game/screens/boot/packaged_files.h"

#include "storage/jar_inflater.h"
#include "storage/storage.h"

namespace quendrast {
namespace {

Bytes Require(std::optional<Bytes> content, const String& name) {
    if (!content) throw IOException(u"The pack lacks " + name);
    return std::move(*content);
}

}  // namespace

Bytes ReadPackagedFile(const String& name) {
    return Require(Storage::Read(Storage::MEDIA_RESOURCE, false, name), name);
}

Bytes ReadEntry(const JarInflater& archive, const String& name) { return Require(archive.GetData(name), name); }

}  // namespace quendrast
