/*
 * Turns ABC text into samples: abc2midi writes a MIDI file, FluidSynth plays it into memory, and
 * the result is either folded into a loop or trimmed. The player has to render a little before it
 * can be asked for the length, and that length then decides how much more is rendered.
 */
#include <fcntl.h>
#include <fluidsynth.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pack/art/statement.h"
#include "pack/project.h"
#include "pack/sound/recording.h"

namespace quendrast::pack {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Rendered past the written end for notes that still ring.
constexpr double TAIL_SECONDS = 2;
constexpr float INAUDIBLE = 0.004f;  // as a part of the peak

// Converts the tune, and turns the converter's first complaint into an error at its line of the source.
std::string ToMidi(const std::string& abc, const Place& place, const std::filesystem::path& scratch) {
    std::string source = scratch.string() + ".abc", midi = scratch.string() + ".mid", log = scratch.string() + ".log";
    WriteWholeFile(source, ToBytes(abc));
    // Runs on the throws below as well; removing a file that was never written is no error. The
    // MIDI data is read before the files go.
    const ScopeExit tidy([&] {
        for (const std::string& file : {source, midi, log}) std::filesystem::remove(file);
    });

    std::string program = "abc2midi", output = "-o";
    char* arguments[] = {program.data(), source.data(), output.data(), midi.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw SourceError(place, "abc2midi cannot be started; install abcmidi");
    // Log and MIDI file are complete only once the converter has ended. Its complaints are then
    // looked for in the log, not in its exit status.
    waitpid(child, nullptr, 0);

    for (const std::string& line : SplitList(ReadWholeFile(log), '\n')) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        const int offset = std::atoi(line.c_str() + std::min(line.find_first_of("0123456789"), line.size()));
        throw SourceError({place.file, place.line + std::max(offset - 1, 0)}, line.substr(line.find(':') + 2));
    }
    return ReadWholeFile(midi);
}

// The release function is part of the type, so the pointer needs no room for a deleter.
template <class T, void (*RELEASE)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(RELEASE), RELEASE>>;

class Performance {
public:
    Performance(const std::string& midi, const Place& place) {
        // The synthesiser takes its sample rate when it is made, so the settings come first.
        // Timing by samples ties the player to what is rendered instead of the clock, which lets a
        // tune be recorded faster than it sounds.
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", Recording::RATE);
        fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.4);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "player.reset-synth", 0);
        fluid_settings_setstr(settings_.get(), "player.timing-source", "sample");
        synth_.reset(new_fluid_synth(settings_.get()));
        if (fluid_synth_sfload(synth_.get(), SOUND_FONT, 1) == FLUID_FAILED)
            throw SourceError(place, "install timgm6mb-soundfont");
        player_.reset(new_fluid_player(synth_.get()));
        fluid_player_add_mem(player_.get(), midi.data(), midi.size());
        fluid_player_play(player_.get());
    }

    // Moves the player on by `count` samples and appends them, so successive calls join without a
    // gap.
    void RecordInto(std::vector<float>& samples, std::size_t count) {
        std::vector<float> left(count), right(count);
        fluid_synth_write_float(synth_.get(), static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < count; i++) samples.push_back((left[i] + right[i]) / 2);
    }

    // The length of the score, in whole quarters of a beat: the converter pads its tracks by a few ticks.
    std::size_t GetWrittenLength(int ticksPerBeat) const {
        // With 480 ticks to a beat, 1925 ticks make 16.04 quarters; adding 0.3 and rounding down
        // gives 16, or 4 beats. The tempo is in microseconds per beat, so at 500000 that is 2
        // seconds, or 64000 samples.
        const double beats = std::floor(4.0 * fluid_player_get_total_ticks(player_.get()) / ticksPerBeat + 0.3) / 4;
        return ToLong(std::round(beats * fluid_player_get_midi_tempo(player_.get()) / 1e6 * Recording::RATE));
    }

private:
    // Members are destroyed in reverse order: the player goes before the synthesiser it drives,
    // and the settings last.
    Owned<fluid_settings_t, delete_fluid_settings> settings_{new_fluid_settings()};
    Owned<fluid_synth_t, delete_fluid_synth> synth_;
    Owned<fluid_player_t, delete_fluid_player> player_;
};

void TrimSilence(std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    const auto isAudible = [peak](float sample) { return std::abs(sample) > peak * INAUDIBLE; };
    // base() of the reverse iterator points just behind the last audible sample. In a silent
    // recording nothing exceeds the peak of 0, so all of it is erased, and Level later reports it
    // as silent.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), isAudible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, isAudible));
}

}  // namespace

Recording Recording::Play(const std::string& abc, const Place& place, bool loops,
                          const std::filesystem::path& scratch) {
    const std::string midi = ToMidi(abc, place, scratch);
    // The MIDI header holds the ticks per beat in bytes 12 and 13, high byte first: 0x01 0xE0 is
    // 480. The casts keep a byte above 0x7F from turning negative.
    const int ticksPerBeat = static_cast<std::uint8_t>(midi.at(12)) << 8 | static_cast<std::uint8_t>(midi.at(13));
    Performance performance(midi, place);

    // The player knows the tempo and the length only once it has begun.
    Recording recording;
    std::vector<float>& samples = recording.samples;
    // These 1600 samples are the start of the tune and stay in it; the tail grows by as many.
    performance.RecordInto(samples, RATE / 20);
    const std::size_t length = performance.GetWrittenLength(ticksPerBeat);
    // The folding below divides by the length, so it must not be 0.
    if (length == 0) throw SourceError(place, "the tune is shorter than a quarter of a beat");
    performance.RecordInto(samples, length + ToInt(TAIL_SECONDS * RATE));

    if (loops) {
        // The remainder lets a tail longer than the tune wrap more than once: at a length of
        // 20000, sample 45000 is added to sample 5000.
        for (std::size_t i = length; i < samples.size(); i++) samples[i % length] += samples[i];
        samples.resize(length);
    } else {
        TrimSilence(samples);
    }
    return recording;
}

}  // namespace quendrast::pack
