#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "core/base.h"
#include "storage/property.h"

namespace morvo {

class StackedScreen;

// The recorder as the form stack knows it: locked from the start of each pass to the end of the frame.
class SaveRecorderBase {
public:
    SaveRecorderBase();
    SaveRecorderBase(const SaveRecorderBase&) = delete;
    SaveRecorderBase& operator=(const SaveRecorderBase&) = delete;
    virtual ~SaveRecorderBase();

    // Null in a game that saves by its own means.
    static Ptr<SaveRecorderBase> GetInstance() { return objectInstance_; }

    // One thread may lock many times. A forced unlock undoes them all, and runs the saves that were put off.
    virtual void Lock() = 0;
    virtual void Unlock(bool forced) = 0;

private:
    static inline Ptr<SaveRecorderBase> objectInstance_;
};

// Saves by hand on the UI thread, and automatically on a worker while the game goes on. A subclass must call
// CancelAutoSave before it is destroyed.
class SaveRecorder : public SaveRecorderBase {
public:
    // How a save is packed. Only `pack` is required.
    struct Methods {
        std::function<Bytes(int id)> pack;  // one byte section
        std::function<void()> preSave{};
        std::function<void(const Bytes& save)> postSave{};
        std::function<void()> prePack{};
        std::function<void(const Array<Bytes>& sections)> postPack{};
    };

    explicit SaveRecorder(bool existAutoSave) : existAutoSave_(existAutoSave) {}

    // Any thread; the caller waits. A save that is not `immediate` runs at the end of the frame.
    void SaveGame(bool automatic, bool immediate);
    void SaveSystem();
    // For OnSaveGame: packs `property` at once, or on the worker. With `log`, a toast tells how that went.
    void SaveGame(bool automatic, const Ref<PropertyBase>& property, const Methods& methods, bool log = false);
    // Waits for the worker to end.
    void CancelAutoSave();
    bool IsAutoSaving() const { return running_ && asCheckSaveForm_ && IsSavedFormOnTop(); }

    void Lock() override;
    void Unlock(bool forced) override;
    void Unlock() { Unlock(false); }

protected:
    virtual void OnSaveGame(bool automatic) = 0;
    virtual void OnSaveSystem() = 0;
    virtual void PreSaveGame() {}
    virtual void PostSaveGame() {}

    // For the subclass.
    bool existAutoSave_;
    FixedArray<std::int64_t, 2> lastSaveTime_{};

private:
    class Packer;

    void PackNow(PropertyBase& property, const Methods& methods);
    void RunAutoSave();
    void RunAutoSavePass();
    bool IsSavedFormOnTop() const;

    std::recursive_mutex SaveGame_lock;
    FixedArray<bool, 2> saveReserve_{};  // manual, automatic
    std::atomic<std::thread::id> lockThread_;
    int lockThreadCount_ = 0;

    // The automatic save.
    Ref<PropertyBase> asProperty_;
    Methods asMethods_;
    bool asLog_ = false;
    std::atomic<bool> running_ = false;
    std::atomic<bool> asRedo_ = false;
    std::atomic<bool> asCancel_ = false;
    std::atomic<bool> asCheckSaveForm_ = false;
    mutable std::mutex formsLock_;
    Array<Ref<StackedScreen>> asForms_;  // those that were running when it was asked for
};

}  // namespace morvo
