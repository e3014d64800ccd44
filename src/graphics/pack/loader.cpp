/*
 * Fills a ResourceManager with the images, animations and sounds that its lists name. Run numbers
 * the lists on the first pass, loads entry after entry by a running position in an asynchronous
 * task, and finishes with the steps that need the images in place: option files and atlases.
 * LoadEntry picks the loader for a position and catches its exceptions, so one bad entry leaves an
 * empty slot and doesn't stop the rest. A shared pass walks the same positions but loads just the
 * entries that begin with "../".
 */
#include "graphics/pack/loader.h"

#include "core/config.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "graphics/device.h"
#include "graphics/image_atlas_manager.h"
#include "graphics/pack/list_file.h"
#include "storage/jar_inflater.h"

namespace morvo {
namespace {

// In the order of the SOUND_* formats.
constexpr FixedArray<StringView, 7> SOUND_EXT{u"mld", u"mmf", u"spf", u"mid", u"wav", u"jet", u"ogg"};

}  // namespace

void ResourceManager::Loader::Run() {
    // Numbering creates new, empty resource arrays, so doing it again on a shared pass would drop
    // everything loaded before.
    if (!sharedPass_) OnUiThread([&] { NumberLists(); });
    StartAsyncTask(YieldTime, [&](int position) { return LoadEntry(position); });
    OnUiThread([&] {
        LoadOptionFiles();
        PackAtlases();
    });
}

void ResourceManager::Loader::NumberLists() {
    // Number may throw on a bad line, so the results are gathered here and pack_ is changed only
    // after every list has been numbered.
    FixedArray<Array<String>, RES_END> numbered;
    int lines = 0;
    for (int kind = 0; kind < RES_END; kind++) {
        numbered[kind] = ListFile::Number(pack_.list_[kind]);
        lines += pack_.list_[kind].Size();
    }
    // Every line without an entry of its own to wait for counts as done.
    int idleLines = 0;
    for (int kind : {RES_IMAGE, RES_SEB, RES_SOUND}) {
        // The inner bracket is the number of entries that aren't empty. The lines "5<TAB>a", "b"
        // and a blank one give six elements, four of them empty, so 3 - (6 - 4) = 1 line is idle.
        // Lines whose number is used again later count as idle too.
        idleLines += pack_.list_[kind].Size() - (numbered[kind].Size() - std::ranges::count(numbered[kind], String()));
    }
    pack_.loadNum_ = lines;
    pack_.loadCnt_ = idleLines;
    pack_.list_ = std::move(numbered);
    pack_.img = Array<Ref<Image>>(pack_.list_[RES_IMAGE].Size());
    pack_.seb = Array<Ref<Seb>>(pack_.list_[RES_SEB].Size());
    pack_.sound = Array<Ref<PackSound>>(pack_.list_[RES_SOUND].Size());
}

// Positions run through the images, the animations and then the sounds; false beyond the last.
bool ResourceManager::Loader::LoadEntry(int position) {
    // Pairs a loader with the start of its error message. KINDS is indexed by the RES_* constant,
    // so its order has to match theirs.
    struct Kind {
        void (Loader::*load)(int number, const String& line);
        StringView failure;
    };
    static constexpr FixedArray<Kind, 3> KINDS{{{&Loader::LoadImage, u"loadImageに失敗:"},
                                                {&Loader::LoadSeb, u"loadSebに失敗:"},
                                                {&Loader::LoadSound, u"loadSoundに失敗:"}}};
    int kind = RES_IMAGE;
    while (KINDS.HasIndex(kind) && position >= pack_.list_[kind].Size()) position -= pack_.list_[kind++].Size();
    // With 3 images and 2 animations, position 4 becomes animation 1, and position 5 the first
    // sound. Kinds without entries are passed over.
    if (!KINDS.HasIndex(kind)) return false;

    const String& line = pack_.list_[kind][position];
    // Gaps and blank lines aren't counted here, since NumberLists has already allowed for them.
    // Returning true keeps the task going.
    if (line.empty()) return true;
    try {
        // Entries that belong to the other kind of pass are skipped without a message.
        if (ListFile::IsShared(line) == sharedPass_) (this->*KINDS[kind].load)(position, line);
    } catch (const std::exception& error) {
        const String message = Concat(KINDS[kind].failure, ListFile::GetFileName(line));
        Log::Error(message, error);
        Faults::Note(Concat(message, u" ", MessageOf(error)));
    }
    // Failed and shared entries count as well, so progress doesn't wait for a later pass. That
    // pass leaves the count alone.
    if (!sharedPass_) pack_.loadCnt_++;
    return true;
}

// Throws when the file is missing, so callers for whom that is normal ask GetSize first.
Bytes ResourceManager::Loader::Read(const String& file) const {
    auto data = jar_.GetData(file);
    if (!data) throw IOException(u"The pack has no " + file);
    return std::move(*data);
}

void ResourceManager::Loader::LoadImage(int number, const String& line) {
    const ImageEntry entry(line);
    const Ref<Image> image = MakeImage(entry);
    // The slot stays null, so a later shared pass with another archive can still fill it.
    if (!image) return;
    image->SetResource(&pack_);
    image->SetStandardResolution(entry.standardWidth, entry.standardHeight);
    image->useBin_ = entry.keepsBytes;
    image->renderQueue_ = entry.renderQueue;
    image->imageAtlasId_ = entry.atlasId;
    if (pack_.recordNameBits_ & NAME_IMAGES) image->SetName(entry.file);
    pack_.img[number] = image;
}

// Null for a shared entry that another archive will supply.
Ref<Image> ResourceManager::Loader::MakeImage(const ImageEntry& entry) const {
    // With a resource id the image is made from the ids and names alone, and jar_ isn't read.
    if (pack_.rsId_ != -1) {
        return MakeRef<Image>(pack_.rsId_, pack_.rcId_, entry.file, entry.paletteFile, entry.format, entry.filter);
    }
    // An entry with both "bin" and "res" is treated as "bin": its bytes are read now.
    if (entry.staysInFile && !entry.keepsBytes) {
        const String folder = jar_.GetDirectory().value_or(u"");
        return MakeRef<Image>(folder + entry.file, entry.paletteFile.empty() ? u"" : folder + entry.paletteFile,
                              entry.format, entry.filter);
    }
    if (sharedPass_ && jar_.GetSize(entry.file) < 0) return nullptr;

    Bytes data = Read(entry.file);
    // The lookup receives the bytes as the archive holds them, before any palette is written over
    // them. Entries that keep their bytes never come from an atlas.
    if (const Ref<Image> packed = entry.keepsBytes ? nullptr : TakeFromAtlas(entry.file, data)) return packed;
    if (!entry.paletteFile.empty()) Image::OverwritePaletteData(data, Read(entry.paletteFile));
    if (entry.keepsBytes) return MakeRef<Image>(std::move(data), entry.format, entry.filter);
    return Image::LoadInBackground(std::move(data), entry.format, entry.filter);
}

// The name with the pack's folder is tried first, so that equal file names in different packs can
// be told apart; the bare name is the fallback. Null means that the image has to be decoded from
// its own data.
Ref<Image> ResourceManager::Loader::TakeFromAtlas(const String& file, const Bytes& data) const {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    if (!atlases.loadAtlas_) return nullptr;
    Ref<Image> image;
    if (!pack_.folderName_.empty()) image = atlases.LoadImageFromAtlas(pack_.folderName_ + u"/" + file, data);
    return image ? image : atlases.LoadImageFromAtlas(file, data);
}

void ResourceManager::Loader::LoadSeb(int number, const String& line) {
    const SebEntry entry(line);
    if (sharedPass_ && jar_.GetSize(entry.file) < 0) return;
    // If reading throws, the null reference stays in the map, and the next entry for this file
    // tries again.
    Ref<Seb>& original = decoded_[entry.file];
    // The first entry for a file keeps the decoded object itself; later ones get a copy, so each
    // has its own name and cache size.
    const Ref<Seb> animation = original ? MakeRef<Seb>(*original) : original = MakeRef<Seb>(Read(entry.file));
    if (pack_.recordNameBits_ & NAME_SEBS) animation->SetName(entry.file);
    animation->SetResource(&pack_);
    animation->Reverse(entry.mirrorU, entry.mirrorV);
    animation->SetCacheSize(entry.cacheSize);
    pack_.seb[number] = animation;
}

void ResourceManager::Loader::LoadSound(int number, const String& line) {
    const String name = Config::ConvertExtension(StringEx::ToLowerCase(line));
    const auto format =
        std::ranges::find_if(SOUND_EXT, [&](StringView extension) { return name.ends_with(extension); });
    // The format is the index in SOUND_EXT: "ogg" gives 6, and an extension that isn't in the
    // table gives 7. The sound is loaded by its path under directory_, not through jar_.
    const auto loaded = ResourceManager::LoadSound(pack_.directory_ + name, format - SOUND_EXT.begin());
    if (loaded && (pack_.recordNameBits_ & NAME_SOUNDS)) loaded->SetName(name);
    pack_.sound[number] = loaded;
}

// Pieces refer to other images by number, so this comes after all of them exist.
void ResourceManager::Loader::LoadOptionFiles() {
    for (int number = 0; number < pack_.img.Size(); number++) {
        const String file = ListFile::GetFileName(pack_.list_[RES_IMAGE][number]);
        // Skips slots without an image and names without an extension.
        if (!pack_.img[number] || file.find(u'.') == String::npos) continue;
        const String options = Image::GetOptionFile(file);
        // Most images need no option file, so a missing one is passed over here and isn't an
        // error.
        if (jar_.GetSize(options) >= 0) pack_.img[number]->LoadOptimize(Read(options), pack_.img);
    }
}

void ResourceManager::Loader::PackAtlases() {
    std::map<int, Array<Ref<Image>>> groups;
    for (const Ref<Image>& image : pack_.img) {
        // Leaves out images without an "@" option and those that already have an atlas region.
        if (image && image->imageAtlasId_ != -1 && !image->atlasRegion_) groups[image->imageAtlasId_].Add(image);
    }
    for (const auto& [id, images] : groups) ImageAtlasManager::GetInstance().ImageToAtlas(id, -1, images);
}

}  // namespace morvo
