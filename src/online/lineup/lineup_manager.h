#pragma once

#include <mutex>

#include "online/lineup/lineup_data.h"
#include "storage/jar_inflater.h"

namespace morvo {

// The house advertisement: it picks some of the maker's other applications by weighted chance, and counts how often
// each has been shown. The list comes with the game, and is refreshed from the common server.
class LineupManager {
public:
    using Lineups = Array<Ref<LineupData>>;

    // Null until the game has made its own.
    static Ptr<LineupManager> GetInstance() { return instance_; }
    void Init() {}

    // Picks `num` entries and loads their banners. It asks the server, so it belongs on a worker. Failures are logged.
    void Start(int num);
    bool CheckShowableLineup() const { return !showLineups_.IsEmpty(); }
    const Lineups& GetShowableLineups() const { return showLineups_; }
    void UnloadImage();

    // The whole list, without asking the server. Nothing when there is none to be read.
    std::optional<Lineups> GetLineups();
    // A list that cannot be read leaves the previous one.
    void LoadLineupList(const Bytes& data);

    // The show counts, as a block of the service client's state. Any thread.
    void Load(const Bytes& data);
    Bytes Write() const;

    static std::optional<JarInflater> OpenArchive();
    static void PutPreferences(const String& key, const Bytes& data);
    static std::optional<Bytes> GetPreferences(const String& key);
    static bool ExistPreferences(const String& key);

protected:
    LineupManager() { instance_ = this; }

private:
    void RefreshList(const JarInflater& archive);
    Array<std::int64_t> Weigh();
    Lineups Pick(int num, const JarInflater& archive);
    static void FetchImage(LineupData& entry, const JarInflater& archive);
    void CountShown();

    static inline Ptr<LineupManager> instance_;

    Lineups lineupList_;
    Lineups showLineups_;
    mutable std::mutex countLock_;
    Array<int> showCount_;  // by game id
};

}  // namespace morvo
