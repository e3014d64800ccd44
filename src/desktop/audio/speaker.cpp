#include "desktop/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

#include "desktop/services/file_descriptor.h"

namespace morvo::desktop {
namespace {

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

}  // namespace

std::shared_ptr<Speaker> Speaker::Open() {
    std::shared_ptr<Speaker> speaker;
    {
        std::optional<QuietErrors> quiet;
        if (!std::getenv(SHOW_SOUND_LOG)) quiet.emplace();
        speaker = std::make_shared<Speaker>();
        if (!speaker->context_ || !alcMakeContextCurrent(speaker->context_)) speaker = nullptr;
    }
    if (!speaker) std::cerr << "quendrast: no sound card answered, so the game plays without sound\n";
    return speaker;
}

Speaker::Speaker()
    : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr) {}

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
    alBufferData(name_, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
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

}  // namespace morvo::desktop
