#include "desktop/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/error_line.h"
#include "core/base/faults.h"
#include "desktop/services/file_descriptor.h"

namespace morvo::desktop {
namespace {

// How often a stream looks for the buffers that the card has played: far less than the time that they last. The card
// plays in real time whatever clock the game runs on, so this is waited in real time too.
constexpr auto FEED_INTERVAL = std::chrono::milliseconds(40);

// Set to anything, it lets the sound libraries write to the terminal while they look for a sound card.
constexpr const char* SHOW_SOUND_LOG = "QUENDRAST_SOUND_LOG";

// Sends what is written to standard error into nothing while it lives. The sound libraries write several lines there
// when a machine has no sound card, which the game says in one line of its own.
class QuietErrors {
public:
    QuietErrors() {
        std::fflush(stderr);
        const FileDescriptor nothing(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (saved_ && nothing) dup2(nothing.Get(), STDERR_FILENO);
    }
    ~QuietErrors() {
        std::fflush(stderr);
        if (saved_) dup2(saved_.Get(), STDERR_FILENO);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    FileDescriptor saved_{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

// The game applies no effects, so its voices need no sends to them; each send would cost every one of the card's
// voices some memory.
constexpr ALCint CONTEXT_ATTRIBUTES[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

ALenum FormatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

}  // namespace

std::shared_ptr<Speaker> Speaker::Open() {
    std::shared_ptr<Speaker> speaker;
    {
        std::optional<QuietErrors> quiet;
        if (!std::getenv(SHOW_SOUND_LOG)) quiet.emplace();
        speaker = std::make_shared<Speaker>();
        if (!speaker->context_ || !alcMakeContextCurrent(speaker->context_)) speaker = nullptr;
    }
    if (!speaker) WriteErrorLine("quendrast: no sound card answered, so the game plays without sound");
    return speaker;
}

Speaker::Speaker()
    : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, CONTEXT_ATTRIBUTES) : nullptr) {}

Speaker::~Speaker() { Close(); }

void Speaker::Close() {
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context_, nullptr));
    }
    if (device_) alcCloseDevice(std::exchange(device_, nullptr));
}

void Speaker::SetPaused(bool paused) {
    if (!IsOpen()) return;
    paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
}

Speaker::Buffer::Buffer(std::shared_ptr<Speaker> speaker, const Pcm& pcm) : speaker_(std::move(speaker)) {
    alGenBuffers(1, &name_);
    alBufferData(name_, FormatOf(pcm.channels), pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.rate);
}

Speaker::Buffer::~Buffer() {
    if (IsOpen()) alDeleteBuffers(1, &name_);
}

Speaker::Voice::Voice(std::shared_ptr<Buffer> buffer, const Controls& controls) : buffer_(std::move(buffer)) {
    alGenSources(1, &name_);
    alSourcei(name_, AL_BUFFER, static_cast<ALint>(buffer_->GetName()));
    Set(controls);
    alSourcePlay(name_);
}

Speaker::Voice::~Voice() {
    if (buffer_->IsOpen()) alDeleteSources(1, &name_);
}

void Speaker::Voice::Set(const Controls& controls) {
    if (!buffer_->IsOpen()) return;
    alSourcef(name_, AL_GAIN, controls.volume);
    alSourcef(name_, AL_PITCH, controls.pitch);
    alSourcei(name_, AL_LOOPING, controls.loop);
}

Speaker::Stream::Stream(std::shared_ptr<Speaker> speaker, Opener open, const Voice::Controls& controls)
    : speaker_(std::move(speaker)), loop_(controls.loop) {
    alGenSources(1, &name_);
    alGenBuffers(BUFFERS, buffers_.data());
    Set(controls);
    feeder_ = std::jthread([this, open = std::move(open)](std::stop_token stop) { Feed(stop, open); });
}

Speaker::Stream::~Stream() {
    feeder_.request_stop();
    if (feeder_.joinable()) feeder_.join();
    if (!speaker_->IsOpen()) return;
    alDeleteSources(1, &name_);
    alDeleteBuffers(BUFFERS, buffers_.data());
}

// The source itself never loops: the decoder does.
void Speaker::Stream::Set(const Voice::Controls& controls) {
    loop_ = controls.loop;
    if (!speaker_->IsOpen()) return;
    alSourcef(name_, AL_GAIN, controls.volume);
    alSourcef(name_, AL_PITCH, controls.pitch);
}

void Speaker::Stream::Feed(std::stop_token stop, const Opener& open) {
    std::unique_ptr<OggStream> decoder;
    try {
        decoder = open();
    } catch (const std::exception& e) {
        return Faults::Note(e);
    }
    if (!decoder) return;
    std::vector<std::int16_t> scratch(static_cast<std::size_t>(FRAMES_A_BUFFER) * decoder->GetChannels());
    std::vector<unsigned> unqueued(buffers_.begin(), buffers_.end());
    bool more = true;
    std::mutex mutex;
    std::condition_variable_any wake;
    while (!stop.stop_requested() && speaker_->IsOpen()) {
        ALint played = 0;
        alGetSourcei(name_, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            alSourceUnqueueBuffers(name_, 1, &unqueued.emplace_back());
        }
        bool queued = false;
        while (more && !unqueued.empty()) {
            more = Fill(*decoder, unqueued.back(), scratch);
            if (!more) break;
            alSourceQueueBuffers(name_, 1, &unqueued.back());
            unqueued.pop_back();
            queued = true;
        }
        // The first time, and whenever the card has run dry because this thread was late.
        ALint state = AL_PLAYING;
        alGetSourcei(name_, AL_SOURCE_STATE, &state);
        if (queued && state != AL_PLAYING) alSourcePlay(name_);

        std::unique_lock lock(mutex);
        wake.wait_for(lock, stop, FEED_INTERVAL, [] { return false; });
    }
}

bool Speaker::Stream::Fill(OggStream& decoder, unsigned buffer, std::vector<std::int16_t>& scratch) {
    const std::size_t count = decoder.Read(scratch, loop_);
    if (count == 0) return false;
    alBufferData(buffer, FormatOf(decoder.GetChannels()), scratch.data(),
                 static_cast<ALsizei>(count * sizeof scratch[0]), decoder.GetRate());
    return true;
}

}  // namespace morvo::desktop
