/*
 * Chooses which applications to advertise and remembers how often each was shown. Start runs the
 * whole path: it refreshes the cached list, filters it by language and weight, draws entries,
 * loads their banners and counts them as shown. GetLineups reaches the same list without the
 * server. The cache takes precedence over the packaged archive for the list and its stamp, while
 * banners are looked up in the archive first. countLock_ guards the show counts alone, not the two
 * lists of entries.
 */
#include "online/lineup/lineup_manager.h"

#include <numeric>

#include "core/host_settings.h"
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "core/jrandom.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "graphics/image.h"
#include "online/download_cache.h"
#include "online/lineup/lineup_list.h"
#include "online/morvo_base.h"
#include "shell/iapplication.h"
#include "storage/storage.h"
#include "storage/stream_util.h"
#include "text/language.h"

namespace morvo {
namespace {

using namespace lineup_list;

constexpr DownloadCache CACHE(u"lineup/");
constexpr int DEBUT_WEIGHT = 10'000'000;  // added for an entry with priority that has never been shown
constexpr int MAX_SHOW_COUNT = 127;       // it is saved as a signed byte

// A web address stays as it is. Anything else is a store id, whose link tells the store which game sent the player.
String ToLink(const String& address) {
    if (StringEx::Contains(address, u"http://") || StringEx::Contains(address, u"https://")) return address;
    const String package = IApplication::GetPackageName();
    // The encoded %3D and %26 keep the campaign fields inside the single referrer value. The last
    // part of the package name identifies this game: "com.example.puzzle" gives "puzzle". The
    // address then replaces <0>.
    const String appliLinkUrl = Concat(GetSetting(SITES_STORE_DETAILS),
                                       u"<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D",
                                       package.substr(package.rfind(u'.') + 1), u"_title%26utm_campaign%3Dbanner");
    return StringUtil::Replace(appliLinkUrl, address);
}

std::optional<Bytes> ReadList(const JarInflater& archive) {
    const std::optional<Bytes> cached = CACHE.Get(LIST_FILE);
    return cached ? cached : archive.GetData(LIST_FILE);
}

}  // namespace

std::optional<JarInflater> LineupManager::OpenArchive() {
    const std::optional<Bytes> data = Storage::Read(Storage::MEDIA_RESOURCE, false, u"lineup.dat");
    return data ? std::optional<JarInflater>(*data) : std::nullopt;
}

void LineupManager::PutPreferences(const String& key, const Bytes& data) { CACHE.Put(key, data); }

std::optional<Bytes> LineupManager::GetPreferences(const String& key) { return CACHE.Get(key); }

bool LineupManager::ExistPreferences(const String& key) { return CACHE.Has(key); }

void LineupManager::Start(int num) try {
    const std::optional<JarInflater> archive = OpenArchive();
    if (!archive) return;
    // Must precede ReadList, which then finds a newly cached list at once.
    RefreshList(*archive);
    const std::optional<Bytes> list = ReadList(*archive);
    if (!list) return;
    LoadLineupList(*list);
    MirrorImages(*list);

    Lineups picked = Pick(num, *archive);
    // All or nothing: with too few banners the pictures are released, and showLineups_ and the
    // counts keep their values.
    if (picked.Size() < num) return UnloadImage();
    showLineups_ = std::move(picked);
    CountShown();
} catch (const std::exception& e) {
    Log::Info(e);
}

// Without a connection the list at hand still serves.
void LineupManager::RefreshList(const JarInflater& archive) {
    // The stamp is looked up in the same order as the list in ReadList, cache before archive, so
    // that it describes the list in use.
    Bytes stamp = CACHE.Get(STAMP_FILE).value_or(Bytes());
    if (stamp.IsEmpty()) stamp = archive.GetData(STAMP_FILE).value_or(Bytes());
    Array<Bytes> reply;
    try {
        reply = MorvoBase::GetInstance().ConnectLineupList(JString::New(stamp));
    } catch (const std::exception& e) {
        Log::Info(e);
    }
    // Covers both a failed request and a server with nothing new.
    if (reply.IsEmpty()) return;
    const Bytes& list = reply[0];
    const Bytes& newStamp = reply[1];
    // The list goes before its stamp. If the second write fails, the old stamp makes the next
    // start ask again; the other way round, a new stamp would hide an old list.
    CACHE.Put(LIST_FILE, list);
    CACHE.Put(STAMP_FILE, newStamp);
    MirrorList(list, newStamp);
}

void LineupManager::LoadLineupList(const Bytes& data) try {
    const Array<Array<LineupData>> rows = Parse(data);
    Lineups entries;
    // Falls back to lower language numbers until one yields an entry: language 2 tries 2, 1, 0.
    // Entries of different languages are never mixed.
    for (int language = Language::Get(); language >= 0 && entries.IsEmpty(); language--) {
        for (const Array<LineupData>& row : rows) {
            if (row.HasIndex(language) && row[language].GetRatio() > 0) entries.Add(MakeRef<LineupData>(row[language]));
        }
    }
    // Done after the filter, because GetRatio rejects an empty address and ToLink would turn it
    // into a non-empty link.
    for (const Ref<LineupData>& entry : entries) entry->url_ = ToLink(entry->url_);
    lineupList_ = std::move(entries);
} catch (const std::exception& e) {
    Log::Info(e);
}

// Without an archive the result is an empty list; an archive with no list to read, cached or
// packaged, gives nothing.
std::optional<LineupManager::Lineups> LineupManager::GetLineups() try {
    if (!lineupList_.IsEmpty()) return lineupList_;
    if (const std::optional<JarInflater> archive = OpenArchive()) {
        const std::optional<Bytes> list = ReadList(*archive);
        if (!list) return std::nullopt;
        LoadLineupList(*list);
    }
    return lineupList_;
} catch (const std::exception& e) {
    Log::Info(e);
    return std::nullopt;
}

// Also makes room for the count of every listed application.
Array<std::int64_t> LineupManager::Weigh() {
    Array<std::int64_t> weights;
    for (const Ref<LineupData>& entry : lineupList_) {
        // Asked before the lock is taken, since it calls into MorvoBase. The weights keep the
        // order of lineupList_, on which Pick relies for its indices.
        const std::int64_t ratio = entry->GetRatio();
        const std::lock_guard guard(countLock_);
        // Game 40 needs 41 places. The array only grows here, so the counts of games no longer
        // listed survive.
        showCount_.Resize(std::max(showCount_.Size(), entry->gameId_ + 1));
        // A ratio of 30 becomes 10,000,030, which all but guarantees a first showing ahead of
        // ordinary entries.
        const bool debut = entry->priority_ >= 1 && showCount_[entry->gameId_] == 0;
        weights.Add(ratio + (debut ? DEBUT_WEIGHT : 0));
    }
    return weights;
}

LineupManager::Lineups LineupManager::Pick(int num, const JarInflater& archive) {
    Array<std::int64_t> weights = Weigh();
    JRandom random(JSystem::CurrentTimeMillis());
    Lineups picked;
    // Each pass sets one positive weight to 0, so the loop ends even if no banner can be loaded.
    while (picked.Size() < num) {
        const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
        if (sum < 1) break;
        // NextInt takes an int, and 300 debuts would already add up to 3,000,000,000, so the bound
        // is capped.
        std::int64_t draw = random.NextInt(static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX)));
        // Walks the weights until the draw falls inside one: with 5, 0, 3 a draw of 6 leaves 1,
        // passes the zero and stops at index 2. A draw below the sum cannot run off the end, and a
        // zero weight is never chosen.
        int index = 0;
        while (draw >= weights[index]) draw -= weights[index++];
        weights[index] = 0;
        FetchImage(*lineupList_[index], archive);
        if (lineupList_[index]->image_) picked.Add(lineupList_[index]);
    }
    return picked;
}

// Only a picture that could be read is cached, since a cached one is never asked for again.
void LineupManager::FetchImage(LineupData& entry, const JarInflater& archive) try {
    // A failure below is logged rather than thrown, so Pick can go on to another entry.
    if (entry.LoadImage(archive)) return;
    const Array<Bytes> reply = MorvoBase::GetInstance().ConnectLineupImage(entry.GetFileName());
    if (reply.IsEmpty()) return;
    entry.image_ = Image::Load(reply[0]);
    CACHE.Put(entry.GetFileName(), reply[0]);
} catch (const std::exception& e) {
    Log::Info(e);
}

void LineupManager::CountShown() {
    const std::lock_guard guard(countLock_);
    for (const Ref<LineupData>& entry : showLineups_) {
        // Load may have put a shorter array in place since Weigh made room, as the lock is free in
        // between.
        if (!showCount_.HasIndex(entry->gameId_)) continue;
        int& count = showCount_[entry->gameId_];
        // The count stops at 127, because 128 would not fit the saved byte. A negative count is
        // taken as full.
        count = count < 0 ? MAX_SHOW_COUNT : std::min(count + 1, MAX_SHOW_COUNT);
    }
}

void LineupManager::UnloadImage() {
    // Goes through the whole list, since Pick may have loaded banners that were not shown. Shown
    // entries are shared references, so those still in the list lose their pictures as well.
    for (const Ref<LineupData>& entry : lineupList_) entry->UnloadImage();
}

// Reads everything before taking the lock, so a block that throws leaves the current counts
// untouched.
void LineupManager::Load(const Bytes& data) {
    ByteArrayInputStream stream(data);
    Array<int> counts(StreamUtil::ReadShort(stream));
    for (int& count : counts) count = StreamUtil::ReadByte(stream);
    const std::lock_guard guard(countLock_);
    showCount_ = std::move(counts);
}

Bytes LineupManager::Write() const {
    const std::lock_guard guard(countLock_);
    ByteArrayOutputStream os;
    // Ids up to 32,766 make at most 32,767 counts, the largest signed 16-bit length.
    StreamUtil::WriteShort(os, showCount_.Size());
    for (const int count : showCount_) StreamUtil::WriteByte(os, count);
    return os.ToByteArray();
}

}  // namespace morvo
