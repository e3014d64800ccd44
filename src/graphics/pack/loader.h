#pragma once

#include <map>

#include "graphics/resource_manager.h"

namespace morvo {

struct ImageEntry;

// One pass over the lists of a pack: the first makes its own entries, and a later one those that it shares.
class ResourceManager::Loader {
public:
    Loader(ResourceManager& pack, const JarInflater& jar) : pack_(pack), jar_(jar), sharedPass_(pack.loaded_) {}

    void Run();

private:
    void NumberLists();
    bool LoadEntry(int position);
    void LoadImage(int number, const String& line);
    Ref<Image> MakeImage(const ImageEntry& entry) const;
    Ref<Image> TakeFromAtlas(const String& file, const Bytes& data) const;
    void LoadSeb(int number, const String& line);
    void LoadSound(int number, const String& line);
    void LoadOptionFiles();
    void PackAtlases();
    Bytes Read(const String& file) const;

    ResourceManager& pack_;
    const JarInflater& jar_;
    bool sharedPass_;
    std::map<String, Ref<Seb>> decoded_;  // entries that name one file share its data
};

}  // namespace morvo
