// Makes seeds for the fuzz targets from a data folder that the playtest tool has played on, and from the pack:
//     make-fuzz-seeds DATA_FOLDER OUTPUT_FOLDER
// writes OUTPUT_FOLDER/save (the games), system (the system record) and records (a record file as it lies on the
// disk, a dump of the system record, and a small data archive), and the smallest animations of the pack to seb.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/io/utf8_bytes.h"
#include "game/state/constants/records.h"
#include "storage/asset_reader.h"
#include "storage/jar_inflater.h"
#include "storage/record_store.h"
#include "support/fuzz_host.h"
#include "text/language/language_state.h"

namespace {

using namespace morvo;
namespace fs = std::filesystem;

constexpr StringView ANIMATION_EXTENSION = u".seb";
constexpr int ANIMATIONS_KEPT = 6;
constexpr int ANIMATION_BYTES = 4096;  // libFuzzer's usual length limit
constexpr const char16_t* SMALL_ARCHIVE = u"lineup_layout.dat";

void Write(const fs::path& file, const Bytes& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data.Data()), data.Size());
}

void WriteRecords(const fs::path& dataFolder, const fs::path& output) {
    const RecordStore store(quendrast::RS_SYSTEM);
    for (int record = 0; record < store.GetNumRecords(); record++) {
        const Bytes payload = store.ReadRecord(record);
        if (payload.IsEmpty()) continue;
        const char* kind = record == quendrast::RSSYS_SYSSAVE ? "system" : "save";
        Write(output / kind / ("record-" + std::to_string(record)), payload);
    }
    fs::create_directories(output / "records");
    fs::copy_file(dataFolder / "rs" / "0000", output / "records" / "record-file", fs::copy_options::overwrite_existing);
    Write(output / "records" / "dump",
          RecordStore::ReadAllRecords(
              {quendrast::RSSYS_SAVE1, quendrast::RSSYS_SAVE2, quendrast::RSSYS_AUTO1, quendrast::RSSYS_AUTO2}, true));
    const auto archive = AssetReader::GetData(SMALL_ARCHIVE);
    if (archive) Write(output / "records" / "archive", *archive);
}

void WriteAnimations(const fs::path& output) {
    std::vector<std::pair<Bytes, String>> animations;
    for (const String& name : quendrast::RSFILENAMESS[1]) {
        const std::optional<JarInflater> archive = OpenResourceArchive(name + u".dat");
        if (!archive) continue;
        for (const String& file : archive->GetFiles()) {
            if (!file.ends_with(ANIMATION_EXTENSION)) continue;
            Bytes data = *archive->GetData(file);
            if (data.Size() <= ANIMATION_BYTES) animations.emplace_back(std::move(data), file);
        }
    }
    // From the smallest to the largest, evenly spread.
    std::ranges::sort(animations, {}, [](const auto& animation) { return animation.first.Size(); });
    const int count = static_cast<int>(animations.size());
    for (int kept = 0; kept < std::min(count, ANIMATIONS_KEPT); kept++) {
        const auto& [data, file] = animations[(count - 1) * kept / std::max(ANIMATIONS_KEPT - 1, 1)];
        String name = file;
        std::ranges::replace(name, u'/', u'-');
        Write(output / "seb" / ToUtf8(name), data);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-fuzz-seeds DATA_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    fuzz::FuzzHost host(argv[1]);
    host.BootGame();
    WriteRecords(argv[1], argv[2]);
    WriteAnimations(argv[2]);
    return 0;
}
