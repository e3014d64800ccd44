#include "pack/sound/sound.h"

#include <unistd.h>

#include <future>
#include <thread>

#include "game/state/constants/sounds.h"
#include "pack/art/statement.h"
#include "pack/sound/recording.h"

namespace quendrast::pack {
namespace {

// Ids run from 0 to the last entry of BGM, so that entry has to be the highest id of all.
constexpr int SOUND_COUNT = BGM[BGM.Size() - 1] + 1;
// Raise it when the way of recording changes, so that the cache is not used.
constexpr int RECORDING_VERSION = 2;
const std::string SAME_AS = "%%same-as ";
const std::string STAND_IN = "X:0\nT:Stand-in\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\nc z3|\n";

struct Tune {
    Place place;
    std::string abc;
};

// A tune begins at its "X:" line, which gives the sound's id, and runs to the next.
std::map<int, Tune> ReadTunes(Project& project) {
    std::map<int, Tune> tunes;
    for (const std::string& file : project.ListFiles("content/sound", ".abc")) {
        Tune* tune = nullptr;
        Place place{file};
        for (const std::string& line : SplitList(project.ReadText(file), '\n')) {
            place.line++;
            if (line.starts_with("X:")) {
                const int id = std::atoi(line.c_str() + 2);
                if (id < 0 || id >= SOUND_COUNT || tunes.contains(id))
                    project.problems.Add(place, "this id is taken, or is no sound's");
                // Pointers into a std::map stay valid while other tunes are inserted. The place
                // kept is that of the "X:" line, from which the converter's line numbers are
                // counted.
                tune = &(tunes[id] = {place});
            }
            if (tune) tune->abc += line + '\n';
        }
    }
    return tunes;
}

Bytes Record(const Tune& tune, bool isMusic, const std::filesystem::path& cache, int id) {
    // The id is no part of the key, so changed text gets a new file and equal text finds the old
    // one. The letter keeps music and effects apart, as they are trimmed and levelled differently.
    const std::string key =
        std::to_string(RECORDING_VERSION) + (isMusic ? "m" : "e") + std::to_string(std::hash<std::string>()(tune.abc));
    const std::filesystem::path kept = cache / (key + ".ogg");
    if (std::filesystem::exists(kept)) return ToBytes(ReadWholeFile(kept));

    // Process and sound id keep parallel recordings off each other's files. The rename within one
    // directory puts the finished file in place at once, so nobody finds half of one under the
    // kept name.
    const std::filesystem::path scratch = cache / (std::to_string(getpid()) + "-" + std::to_string(id));
    Recording recording = Recording::Play(tune.abc, tune.place, isMusic, scratch);
    if (!recording.Level(isMusic)) throw SourceError(tune.place, "the tune is silent");
    const Bytes ogg = recording.ToOgg();
    WriteWholeFile(scratch, ogg);
    std::filesystem::rename(scratch, kept);
    return ogg;
}

// The id whose recording a sound uses.
int SourceOf(const std::map<int, Tune>& tunes, int id) {
    const Tune& tune = tunes.at(id);
    const auto mark = tune.abc.find(SAME_AS);
    if (mark == std::string::npos) return id;
    // A tune with the mark cannot be a source itself, which rules out chains, circles and a tune
    // that names itself; one step is enough.
    const int other = std::atoi(tune.abc.c_str() + mark + SAME_AS.size());
    if (!tunes.contains(other) || tunes.at(other).abc.find(SAME_AS) != std::string::npos)
        throw SourceError(tune.place, "it repeats no tune");
    return other;
}

std::string FileOf(int id) { return std::to_string(id) + ".ogg"; }

}  // namespace

void CompileSound(Project& project) {
    std::map<int, Tune> tunes = ReadTunes(project);
    std::string list;
    std::vector<std::pair<int, std::packaged_task<Bytes()>>> jobs;
    for (int id = 0; id < SOUND_COUNT; id++) {
        if (tunes.emplace(id, Tune{{"content/sound"}, STAND_IN}).second)
            project.problems.AddStandIn("sound " + std::to_string(id));
        const int source = SourceOf(tunes, id);
        list += (id > 0 ? "\n" : "") + std::to_string(id) + "\t" + FileOf(source);
        // A sound that repeats another gets no job: if 5 repeats 3, its row is "5", a tab and
        // "3.ogg".
        if (source == id)
            jobs.emplace_back(id, [&, id] { return Record(tunes.at(id), BGM.Contains(id), project.GetCache(), id); });
    }
    project.AddAsset("sound/snd.txt", ToBytes(list));

    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter hands each index to one worker. What a recording throws is kept
            // in its task and does not end the thread.
            for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job].second();
        });
    }
    // Destroying a jthread joins it, so the jobs are done from here on. get() then throws a tune's
    // mistake again inside Guard, on the calling thread.
    workers.clear();
    for (auto& job : jobs)
        project.problems.Guard([&] { project.AddAsset("sound/" + FileOf(job.first), job.second.get_future().get()); });
}

}  // namespace quendrast::pack
