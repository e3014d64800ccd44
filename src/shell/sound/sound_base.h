#pragma once

#include <functional>

#include "core/base.h"
#include "graphics/sound_service.h"

namespace morvo {

namespace host {
class AudioClip;
class AudioSource;
}  // namespace host

// One loaded sound. It has no audio source of its own: it borrows a port of the SoundPlayer while it plays. Always
// held by a Ref.
class SoundBase : public PackSound, public std::enable_shared_from_this<SoundBase> {
public:
    static constexpr int NO_DATA = 0;
    static constexpr int READY = 1;
    static constexpr int PLAYING = 2;
    static constexpr int PAUSED = 3;  // any loaded sound that is not playing

    static constexpr int MIN_PRIORITY = 0;   // an effect
    static constexpr int NORM_PRIORITY = 1;  // music that plays once
    static constexpr int MAX_PRIORITY = 2;   // anything that loops

    static constexpr int MAX_VOLUME_SPF = 127;

    static constexpr int EVENT_END = -1;
    static constexpr int EVENT_LOOP = -2;
    static constexpr int EVENT_PAUSE = -3;

    SoundBase(Ref<host::AudioClip> data, int type, int loop);
    // A pack's sound as the shell's, which each is: the shell loads them. Null stays null.
    static Ref<SoundBase> Of(const Ref<PackSound>& sound) { return RefCast<SoundBase>(sound); }
    ~SoundBase() override = default;

    virtual void Play(int volume, bool mute) = 0;
    virtual void SetVolume(int volume, bool mute) = 0;
    virtual void Stop() = 0;
    void Dispose() override;
    virtual int GetState() = 0;
    String ToString() const;

    const String& GetName() const { return name_; }
    void SetName(String name) override { name_ = std::move(name); }
    int GetSoundType() const { return type_; }
    void SetSoundType(int type) { type_ = type; }
    int GetLoop() const { return loop_; }
    void SetLoop(int loop);
    float GetPitch() const { return pitch_; }
    void SetPitch(float pitch);
    int GetPriority() const { return priority_; }
    // The sound's own loudness, 0 to 255.
    void SetBaseVolume(int volume);
    const Ref<host::AudioClip>& GetData() const { return data_; }
    // The source of the port that it holds, or null. UI thread only.
    Ref<host::AudioSource> GetTrack() const;

    int type_;

protected:
    int QueryState() const;
    // Runs `use` on the UI thread, if the sound holds a port.
    void WithTrack(const std::function<void(host::AudioSource&)>& use) const;

    String name_;
    Ref<host::AudioClip> data_;
    int loop_;
    int priority_ = NORM_PRIORITY;
    float pitch_ = 1;
    int baseVolume_ = 255;
};

}  // namespace morvo
