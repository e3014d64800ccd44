/*
 * Stamps records with a data version and keeps the stored version current while a record is read.
 * A VersionInputStream pushes that version and pops it when destroyed, so nested records must end
 * in reverse order.
 */
#include "storage/version_code.h"

#include "storage/jar_inflater.h"
#include "storage/stream_util.h"

namespace morvo {

int VersionCode::GetVersion() const { return queue_.IsEmpty() ? latest_ : queue_[queue_.Size() - 1]; }

VersionCode& VersionCode::Push(int version) {
    queue_.Add(version);
    return *this;
}

void VersionCode::Pop() {
    if (!queue_.IsEmpty()) queue_.Resize(queue_.Size() - 1);
}

VersionOutputStream VersionCode::OpenWrite() const { return VersionOutputStream(*this); }

VersionInputStream VersionCode::OpenRead(Bytes data) { return {std::move(data), *this}; }

Ref<VersionInputStream> VersionCode::OpenRead(JarInflater& jar, const String& file) {
    if (!jar.Exist(file)) return nullptr;
    return MakeRef<VersionInputStream>(jar.GetData(file).value(), *this);
}

VersionOutputStream::VersionOutputStream(const VersionCode& version) {
    // Written while a record is being read, this stamp is that record's version, not the latest.
    StreamUtil::WriteInt(*this, version.GetVersion());
}

VersionInputStream::VersionInputStream(Bytes data, VersionCode& version)
    : ByteArrayInputStream(std::move(data)), version_(version) {
    const int stored = StreamUtil::ReadInt(*this);
    if (stored > version.GetLatest()) {
        throw Exception(Concat(u"書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。",
                               u"データバージョン[", stored, u"] > アプリバージョン[", version.GetLatest(), u"]"));
    }
    // Pushed after the check, because the destructor that pops does not run when the constructor
    // throws.
    version.Push(stored);
}

}  // namespace morvo
