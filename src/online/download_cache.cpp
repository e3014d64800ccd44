/*
 * Stores, reads and looks up files in one folder of the application's data, passing each key
 * through PathOf before storage is touched.
 */
#include "online/download_cache.h"

#include "shell/application/data_folder.h"
#include "storage/storage.h"

namespace morvo {

void DownloadCache::Put(const String& key, const Bytes& data) const {
    Storage::Write(Storage::MEDIA_DATAFOLDER, true, PathOf(key), data);
}

std::optional<Bytes> DownloadCache::Get(const String& key) const {
    return Storage::Read(Storage::MEDIA_DATAFOLDER, true, PathOf(key));
}

bool DownloadCache::Has(const String& key) const {
    return Storage::Exists(Storage::MEDIA_DATAFOLDER, true, PathOf(key));
}

String DownloadCache::PathOf(const String& key) const {
    // Tests the key before joining, because the finished path, such as "lineup/list.bin", contains
    // a slash itself.
    if (!IsPlainFileName(key)) throw ArgumentException(u"Not a plain file name: " + key);
    return Concat(folder_, key);
}

}  // namespace morvo
