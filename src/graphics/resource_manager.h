#pragma once

#include <atomic>
#include <functional>

#include "core/base.h"
#include "graphics/image.h"
#include "graphics/seb.h"
#include "graphics/sound_service.h"

namespace morvo {

class JarInflater;

// The numbered images, animations and sounds of one archive or folder, as its list files name them. It may be loaded
// from any thread: the work runs on the UI thread in slices, between which frames go on.
class ResourceManager {
public:
    static constexpr int RES_IMAGE = 0;
    static constexpr int RES_SEB = 1;
    static constexpr int RES_SOUND = 2;
    static constexpr int RES_FIGURE = 3;  // this kind and the following are only counted
    static constexpr int RES_ACT_TABLE = 4;
    static constexpr int RES_TEXTURE = 5;
    static constexpr int RES_GROUP = 6;
    static constexpr int RES_END = 7;

    static constexpr int SOUND_MLD = 0;
    static constexpr int SOUND_MMF = 1;
    static constexpr int SOUND_SPF = 2;
    static constexpr int SOUND_MIDI = 3;
    static constexpr int SOUND_WAVE = 4;
    static constexpr int SOUND_JET = 5;
    static constexpr int SOUND_OGG = 6;  // the only one that plays

    // Which entries keep their file name as their name.
    static constexpr int NAME_IMAGES = 1;
    static constexpr int NAME_SEBS = 2;
    static constexpr int NAME_SOUNDS = 4;

    // The name of a list file: none for the default, empty to leave the kind out.
    using ListName = std::optional<String>;

    explicit ResourceManager(const ListName& imgList = {}, const ListName& sebList = {}, const ListName& sndList = {},
                             const ListName& figList = {}, const ListName& actList = {}, const ListName& texList = {},
                             const ListName& grpList = {});
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;
    ~ResourceManager();

    // Loading. An entry that fails is noted and left null. Loading a loaded pack again fills in its "../" entries.

    void Load(const Bytes& data, int m3dVer = 0);
    void Load(JarInflater& jar, int m3dVer = 0);
    void Load(const String& directory, int m3dVer = 0);
    // The images stay in the record until they are drawn.
    void Load(int rsId, int rcId, int m3dVer);
    // From an archive that is packaged with the application.
    void LoadEmbedded(const String& name);
    void LoadReady(JarInflater& jar);
    void LoadReady(const Bytes& data);
    void LoadStart(JarInflater& jar, int m3dVer = 0);
    void LoadStart(const Bytes& data, int m3dVer = 0);
    void SetLoadFileList(int type, const Array<String>& list);
    void Dispose(bool keepFileList = false);

    int GetProgTotal() const { return loadNum_; }
    int GetProgNow() const { return loadCnt_; }
    int GetProgLevel() const { return DivOrZero(GetProgNow() * 100, GetProgTotal()); }
    bool IsLoaded() const { return loaded_; }

    ResourceManager& SetRecordNameBits(int bits);
    int GetRecordNameBits() const { return recordNameBits_; }
    void SetFolderName(const String& name);
    const String& GetFolderName() const { return folderName_; }
    // The packs that have started to load and are not disposed.
    static Array<Ptr<ResourceManager>> GetAll();

    static Ref<Image> LoadImage(const Bytes& src, Image::Format format, Image::Filter filter);
    static Ref<Image> LoadImage(InputStream& stream, Image::Format format, Image::Filter filter);
    static Ref<Seb> LoadSeb(const Bytes& data);
    static Ref<Seb> LoadSeb(InputStream& stream);
    static Ref<PackSound> LoadSound(const String& file, int format);
    // Sounds load from files only; these two throw.
    static Ref<PackSound> LoadSound(const Bytes& data, int format);
    static Ref<PackSound> LoadSound(InputStream& stream, int format);

    // Images

    // The custom image of that number, else the pack's own.
    Ref<Image> GetImage(int texId) const;
    void UseAllImages();
    void UnuseAllImages();
    void LoadJarImages();
    void DisposeJarImages();

    // Archives of records stay open until the end of the paint, for images that load as they are drawn.
    static JarInflater& OpenJarCache(int rsId, int rcId);
    static void CloseJarCache();

    // Drawing animation number `id`. A frame is wrapped into the animation; without one, its current frame is drawn.

    void DrawSeb(Graphics& g, float x, float y, int id);
    void DrawSeb(Graphics& g, float x, float y, int id, int frame, int layer = Seb::ALL_LAYERS);
    void DrawSebAnchor(Graphics& g, float x, float y, int id, int anchor);
    void DrawSebAnchor(Graphics& g, float x, float y, int id, int frame, int anchor);
    void DrawSebAnchor(Graphics& g, float x, float y, int id, int frame, int layer, int anchor);
    PointF GetSebAnchorPosition(float x, float y, int id, int frame, int anchor) const;
    PointF GetSebAnchorPositionF(float x, float y, int id, int frame, int anchor) const {
        return GetSebAnchorPosition(x, y, id, frame, anchor);
    }

    // The same by depth groups.
    void RenderSeb(Graphics& g, float x, float y, float depth, int id);
    void RenderSeb(Graphics& g, float x, float y, float depth, int id, int frame);
    void RenderSeb(Graphics& g, float x, float y, float depth, int id, int frame, int layer);
    void RenderSebAnchor(Graphics& g, float x, float y, float depth, int id, int anchor);
    void RenderSebAnchor(Graphics& g, float x, float y, float depth, int id, int frame, int anchor);
    void RenderSebAnchor(Graphics& g, float x, float y, float depth, int id, int frame, int layer, int anchor);

    static inline int YieldTime = 150;  // milliseconds of one slice of loading

    // By resource number; numbers that are not used hold null.
    Array<Ref<Image>> img;
    Array<Ref<Seb>> seb;
    Array<Ref<PackSound>> sound;
    Seb::CustomImageMap CustomImages;  // replace images by their number

private:
    class Loader;
    struct Registry;

    // Calls `step` with 0, 1, 2... on the UI thread until it answers false, pausing for a frame after each `yieldTime`.
    static void StartAsyncTask(int yieldTime, const std::function<bool(int index)>& step);
    void ForEachImage(const std::function<void(Image&)>& action);
    void Unlink();

    Ref<Registry> registry_;  // held, so that it outlives the packs in statics
    FixedArray<String, RES_END> listFile_;
    FixedArray<Array<String>, RES_END> list_;  // by line, and by resource number once loaded
    String directory_;
    String folderName_;
    int rsId_ = -1;
    int rcId_ = -1;
    int recordNameBits_ = 255;
    std::atomic<int> loadNum_ = 0;
    std::atomic<int> loadCnt_ = 0;
    std::atomic<bool> loaded_ = false;
};

}  // namespace morvo
