#pragma once

#include <memory>
#include <string_view>

namespace morvo::host {

// A packaged sound. It is unloaded with its last reference.
class AudioClip {
public:
    virtual ~AudioClip() = default;

    virtual float GetSeconds() const = 0;
};

// Plays one clip at a time. It is playing from `Play` to the clip's end on the host's clock, with or without a sound
// card.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    // Stops the source. Null detaches the clip.
    virtual void SetClip(std::shared_ptr<AudioClip> clip) = 0;

    virtual void SetVolume(float volume) = 0;  // 0 to 1
    virtual float GetVolume() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool IsLooping() const = 0;
    virtual void SetPitch(float pitch) = 0;

    // Starts from the beginning, also when it is playing already.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// UI thread only.
class Audio {
public:
    virtual ~Audio() = default;

    // The pack's file `name` + ".ogg"; null when it is missing or damaged.
    virtual std::shared_ptr<AudioClip> LoadClip(std::u16string_view name) = 0;
    virtual std::shared_ptr<AudioSource> CreateSource() = 0;

    // Stops every source, as reopening the output would.
    virtual void Reset() = 0;
};

}  // namespace morvo::host
