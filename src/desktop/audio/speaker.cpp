#include "desktop/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace morvo::desktop {

std::shared_ptr<Speaker> Speaker::Open() {
    auto speaker = std::make_shared<Speaker>();
    return speaker->context_ && alcMakeContextCurrent(speaker->context_) ? speaker : nullptr;
}

Speaker::Speaker()
    : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr) {}

Speaker::~Speaker() {
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

void Speaker::SetPaused(bool paused) { paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_); }

Speaker::Buffer::Buffer(std::shared_ptr<Speaker> speaker, const Pcm& pcm) : speaker_(std::move(speaker)) {
    alGenBuffers(1, &name_);
    alBufferData(name_, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.rate);
}

Speaker::Buffer::~Buffer() { alDeleteBuffers(1, &name_); }

Speaker::Voice::Voice(std::shared_ptr<Buffer> buffer, const Controls& controls) : buffer_(std::move(buffer)) {
    alGenSources(1, &name_);
    alSourcei(name_, AL_BUFFER, static_cast<ALint>(buffer_->GetName()));
    Set(controls);
    alSourcePlay(name_);
}

Speaker::Voice::~Voice() { alDeleteSources(1, &name_); }

void Speaker::Voice::Set(const Controls& controls) {
    alSourcef(name_, AL_GAIN, controls.volume);
    alSourcef(name_, AL_PITCH, controls.pitch);
    alSourcei(name_, AL_LOOPING, controls.loop);
}

}  // namespace morvo::desktop
