/*
 * Loads the numbered resources of an archive, releases them again, and does bulk work on them in
 * time slices on the UI thread. Load goes through LoadReady, which empties the pack and reads its
 * list files, and then LoadStart, which registers the pack and lets the Loader fill it. Dispose
 * and the image methods hand their per-entry steps to StartAsyncTask. Packs share a locked
 * registry of listed packs and a static cache of opened record archives, which grows through
 * OpenJarCache until CloseJarCache empties it.
 */
#include "graphics/resource_manager.h"

#include <map>
#include <mutex>

#include "core/config.h"
#include "core/jsystem.h"
#include "core/text/jstring.h"
#include "core/vector.h"
#include "graphics/device.h"
#include "graphics/pack/list_file.h"
#include "graphics/pack/loader.h"
#include "graphics/sound_service.h"
#include "storage/jar_inflater.h"
#include "storage/record_store.h"

namespace morvo {
namespace {

constexpr FixedArray<StringView, ResourceManager::RES_END> LIST_FILE{u"img.inf", u"seb.inf", u"snd.inf", u"fig.inf",
                                                                     u"act.inf", u"tex.inf", u"grp.inf"};
constexpr int BULK_YIELD_TIME = 200;  // milliseconds

// By record store and record.
std::map<std::pair<int, int>, JarInflater>& GetJarCache() {
    static std::map<std::pair<int, int>, JarInflater> cache;
    return cache;
}

}  // namespace

struct ResourceManager::Registry {
    static const Ref<Registry>& GetInstance() {
        static const auto instance = MakeRef<Registry>();
        return instance;
    }

    void SetListed(ResourceManager& pack, bool listed) {
        const std::scoped_lock guard(lock);
        // Removing first keeps a pack from being listed twice when LoadStart runs again on it.
        packs.RemoveElement(&pack);
        if (listed) packs.Add(&pack);
    }

    std::mutex lock;
    Vector<Ptr<ResourceManager>> packs;
};

// Life cycle

ResourceManager::ResourceManager(const ListName& imgList, const ListName& sebList, const ListName& sndList,
                                 const ListName& figList, const ListName& actList, const ListName& texList,
                                 const ListName& grpList)
    : registry_(Registry::GetInstance()) {
    // The order must follow the RES_ numbers, because `kind` indexes this array, LIST_FILE and
    // listFile_ alike.
    const FixedArray names{&imgList, &sebList, &sndList, &figList, &actList, &texList, &grpList};
    for (int kind = 0; kind < RES_END; kind++) {
        // An unset name takes the default, while an empty one stays empty and makes LoadReady skip
        // the kind. A name without a dot gets the extension: "items" becomes "items.inf", but
        // "items.txt" stays.
        String& name = listFile_[kind] = names[kind]->value_or(String(LIST_FILE[kind]));
        if (!name.empty() && name.find(u'.') == String::npos) name += u".inf";
    }
}

ResourceManager::~ResourceManager() { Unlink(); }

// Images and animations may be held elsewhere, and outlive their pack.
void ResourceManager::Unlink() {
    registry_->SetListed(*this, false);
    for (const Ref<Image>& image : img) {
        // An image that meanwhile belongs to another pack keeps that link.
        if (image && image->GetResource() == this) image->SetResource(nullptr);
    }
    for (const Ref<Seb>& animation : seb) {
        if (animation && animation->GetResource() == this) animation->SetResource(nullptr);
    }
}

void ResourceManager::Dispose(bool keepFileList) {
    auto disposeAll = [](const auto& resources, const auto& dispose) {
        // The step below reads its entry before it checks for a next one, so an empty array must
        // not get that far.
        if (resources.IsEmpty()) return;
        StartAsyncTask(BULK_YIELD_TIME, [&](int index) {
            if (resources[index]) dispose(*resources[index]);
            return resources.HasIndex(index + 1);
        });
    };
    disposeAll(sound, [](PackSound& sound) { sound.Dispose(); });
    disposeAll(seb, [](Seb& animation) { animation.Dispose(); });
    disposeAll(img, [](Image& image) { image.Dispose(); });
    // Unlink walks the arrays, so it has to run before they are cleared.
    OnUiThread([&] {
        Unlink();
        img.Clear();
        seb.Clear();
        sound.Clear();
        CustomImages.clear();
    });
    if (!keepFileList) list_.Fill({});
    loaded_ = false;
    loadNum_ = loadCnt_ = 0;
}

Array<Ptr<ResourceManager>> ResourceManager::GetAll() {
    Registry& registry = *Registry::GetInstance();
    const std::scoped_lock guard(registry.lock);
    // Callers get a copy, so they can walk it without holding the lock while other packs are
    // listed or removed.
    return registry.packs.ToArray();
}

void ResourceManager::StartAsyncTask(int yieldTime, const std::function<bool(int index)>& step) {
    // Lives outside the slice, so the next slice goes on where the last one stopped.
    int index = 0;
    auto runSlice = [&] {
        const std::int64_t start = JSystem::CurrentTimeMillis();
        while (step(index++)) {
            // The time is checked after a step, so a slice always makes progress and may overrun.
            // With a limit of 200 ms and steps of 90 ms, it pauses after the third step, at 270
            // ms.
            if (JSystem::CurrentTimeMillis() - start >= yieldTime) return true;
        }
        return false;
    };
    for (bool unfinished = true; unfinished;) unfinished = OnUiThread(runSlice);
}

// Loading

void ResourceManager::Load(JarInflater& jar, int m3dVer) {
    LoadReady(jar);
    LoadStart(jar, m3dVer);
}

void ResourceManager::Load(const Bytes& data, int m3dVer) {
    JarInflater jar(data);
    Load(jar, m3dVer);
}

void ResourceManager::Load(const String& directory, int m3dVer) {
    // Cuts the extension: "maps/town.zip" opens "maps/town". Without a dot, rfind gives npos and
    // the whole name is used.
    JarInflater jar(directory.substr(0, directory.rfind(u'.')));
    Load(jar, m3dVer);
}

void ResourceManager::Load(int rsId, int rcId, int m3dVer) {
    // Read before the ids are set, so a read that throws leaves them unchanged. LoadJarImages and
    // DisposeJarImages later test rsId_ to see whether the pack has a record behind it.
    const Bytes data = RecordStore::ReadRecord(rsId, rcId);
    rsId_ = rsId;
    rcId_ = rcId;
    Load(data, m3dVer);
}

void ResourceManager::LoadEmbedded(const String& name) {
    JarInflater jar(Array<EmbeddedResource>(), name);
    Load(jar);
}

void ResourceManager::LoadReady(JarInflater& jar) {
    // A loaded pack keeps its lists and entries. Load still calls LoadStart afterwards, so the
    // Loader runs over it again.
    if (loaded_) return;
    // Clears what an interrupted load left behind, lists and counters included, before the new
    // lists are counted.
    Dispose();
    if (const auto& directory = jar.GetDirectory()) {
        directory_ = u"Data/" + Config::ROOT_FOLDER + *directory;
        // A folder name that was set before loading wins over the archive's own.
        if (folderName_.empty()) SetFolderName(*directory);
    }
    for (int kind = 0; kind < RES_END; kind++) {
        if (!listFile_[kind].empty()) SetLoadFileList(kind, ListFile::Read(jar, listFile_[kind]));
    }
}

void ResourceManager::LoadReady(const Bytes& data) {
    JarInflater jar(data);
    LoadReady(jar);
}

void ResourceManager::LoadStart(JarInflater& jar, int /*m3dVer*/) {
    // Listed before the Loader runs, so GetAll also shows packs that are still loading. If Run
    // throws, loaded_ stays false and the next LoadReady starts afresh.
    registry_->SetListed(*this, true);
    Loader(*this, jar).Run();
    loaded_ = true;
}

void ResourceManager::LoadStart(const Bytes& data, int m3dVer) {
    JarInflater jar(data);
    LoadStart(jar, m3dVer);
}

void ResourceManager::SetLoadFileList(int type, const Array<String>& list) {
    // Adds only the difference, so replacing a list does not count its kind twice: 4 lines in
    // place of 10 change the total by -6.
    loadNum_ += list.Size() - list_[type].Size();
    list_[type] = list;
    for (String& line : list_[type]) line = StringEx::Trim(line);
}

ResourceManager& ResourceManager::SetRecordNameBits(int bits) {
    recordNameBits_ = bits;
    return *this;
}

void ResourceManager::SetFolderName(const String& name) {
    const std::size_t dot = name.rfind(u'.');
    // "maps/town.zip" gives "maps/town". Without a dot the last path part is dropped, so
    // "maps/town" gives "maps"; a name with neither dot nor slash is kept whole.
    folderName_ = name.substr(0, dot != String::npos ? dot : name.rfind(u'/'));
}

Ref<Image> ResourceManager::LoadImage(const Bytes& src, Image::Format format, Image::Filter filter) {
    return Image::Load(src, format, filter);
}

Ref<Image> ResourceManager::LoadImage(InputStream& stream, Image::Format format, Image::Filter filter) {
    return Image::Load(stream, format, filter);
}

Ref<Seb> ResourceManager::LoadSeb(const Bytes& data) { return MakeRef<Seb>(data); }

Ref<Seb> ResourceManager::LoadSeb(InputStream& stream) { return MakeRef<Seb>(stream); }

Ref<PackSound> ResourceManager::LoadSound(const String& file, int format) {
    // Any other format gives null rather than an exception.
    return format == SOUND_OGG ? SoundService::Get().Load(Config::ConvertExtension(file)) : nullptr;
}

Ref<PackSound> ResourceManager::LoadSound(const Bytes& /*data*/, int /*format*/) {
    throw NotSupportedException(u"loadSound:バイナリからのロードは対応していません。");
}

Ref<PackSound> ResourceManager::LoadSound(InputStream& /*stream*/, int /*format*/) {
    throw NotSupportedException(u"loadSound:ストリームからのロードは対応していません。");
}

// Images

Ref<Image> ResourceManager::GetImage(int texId) const {
    const auto custom = CustomImages.find(texId);
    // A custom image that is null or disposed falls back to the pack's own. img is indexed only in
    // that case, so a usable custom image may have a number outside the array.
    return custom != CustomImages.end() && custom->second && !custom->second->IsDisposed() ? custom->second
                                                                                           : img[texId];
}

void ResourceManager::ForEachImage(const std::function<void(Image&)>& action) {
    StartAsyncTask(BULK_YIELD_TIME, [&](int index) {
        // The index is checked before the entry is read, so an empty array needs no test of its
        // own here.
        if (!img.HasIndex(index)) return false;
        if (img[index]) action(*img[index]);
        return true;
    });
}

void ResourceManager::UseAllImages() { ForEachImage(&Image::Use); }

void ResourceManager::UnuseAllImages() { ForEachImage(&Image::Unuse); }

void ResourceManager::LoadJarImages() {
    ForEachImage([&](Image& image) {
        // Picture and options are read into memory only for images marked useBin_ in a pack that
        // came from a record; the others go through Use.
        if (image.useBin_ && rsId_ != -1) {
            image.source_.bytes = image.source_.ReadPicture();
            image.source_.options = image.source_.ReadOptions();
        } else {
            image.Use();
            image.lockExpiration_ = true;
        }
    });
}

void ResourceManager::DisposeJarImages() {
    ForEachImage([&](Image& image) {
        image.Unuse();
        // Drops the data that LoadJarImages read in. Packs without a record keep theirs.
        if (rsId_ != -1) image.source_.bytes = image.source_.options = std::nullopt;
        image.lockExpiration_ = true;
    });
}

JarInflater& ResourceManager::OpenJarCache(int rsId, int rcId) {
    auto& cache = GetJarCache();
    // Looked up first because the argument of try_emplace is evaluated even when the key exists,
    // which would read the record on every call.
    const auto found = cache.find({rsId, rcId});
    if (found != cache.end()) return found->second;
    // A std::map does not move its elements, so the returned reference survives later insertions
    // and ends only with CloseJarCache.
    return cache.try_emplace({rsId, rcId}, RecordStore::ReadRecord(rsId, rcId)).first->second;
}

void ResourceManager::CloseJarCache() { GetJarCache().clear(); }

}  // namespace morvo
