#pragma once

#include "core/base.h"
#include "core/vector.h"
#include "shell/sound/sound_base.h"

namespace morvo {

// Plays sounds through a few audio sources, the ports, and keeps the volume of music and of effects.
class SoundPlayer {
public:
    static constexpr int TYPE_BGM = 0;
    static constexpr int TYPE_SE = 1;
    static constexpr int TYPE_MAX = 2;

    static constexpr int MAX_VOLUME = 255;
    static constexpr int MAX_PRIO = 255;

    static constexpr int LOOP_NONE = 0;
    static constexpr int LOOP_INFINITY = -1;
    static constexpr int LOOP_MAX = 255;

    static constexpr int NO_PORT = -1;

    static SoundPlayer& GetInstance();
    // Replaces the player with a fresh one.
    static void Init(bool usePort);
    // Stops everything and gives the audio sources back to the host.
    static void Dispose();

    void Play(const Ref<SoundBase>& sound);
    void Stop(const Ref<SoundBase>& sound) { sound->Stop(); }
    // Stops the looping sounds.
    void StopAll();

    // ---- Volume. Changes reach the looping sounds; the others keep the volume that they started with.

    void SetVolume(int type, int volume);
    int GetVolume(int type) const { return volume_[type]; }
    // With the master switch applied.
    int GetEffectiveVolume(int type) const { return masterVolume_[type] ? volume_[type] : 0; }
    void SetMute(int type, bool mute);
    bool IsMute(int type) const { return mute_[type]; }
    // A switch: any positive value is on.
    void SetMasterVolume(int type, int vol);
    void ReflectVolumeAndMute();

    // ---- Jingle

    // Silences the music until a second after the jingle has ended. Null ends that at once.
    void PlayJingle(const Ref<SoundBase>& sound);
    void UpdateJingle();

    // ---- Ports, for the sounds themselves. UI thread only.

    // A free port, else that of the lowest sound that is not above `priority`, else NO_PORT.
    int GetPort(int priority);
    void SetPort(int port, const Ref<SoundBase>& sound);
    void RemovePort(int port);
    void RemovePort(const SoundBase& sound);
    Ref<host::AudioSource> GetAudioSource(const SoundBase& sound) const;
    void SetPortMax(int max);
    int GetPortMax() const { return port_.Size(); }
    void AddPlayingList(const Ref<SoundBase>& sound);
    void RemovePlayingList(const Ref<SoundBase>& sound) { playingList_.RemoveElement(sound); }
    const Vector<Ref<SoundBase>>& GetPlayingList() const { return playingList_; }

    // Only a mark: sound goes on while the window is in the background.
    void Suspend() { suspend2_ = true; }
    void Resume() { suspend2_ = false; }
    bool IsSuspended() const { return suspend2_; }
    bool IsSilentMode() const { return false; }
    bool IsOtherAudioPlay() const { return false; }
    void UpdateOtherAudioPlay() {}
    void OnReceive() {}

private:
    enum class JingleState { None, Play, End };

    struct Port {
        Ref<host::AudioSource> component;  // made when the port is first used
        Ref<SoundBase> sound;
    };

    static constexpr int INITIAL_PORTS = 4;

    SoundPlayer() = default;
    void ApplyVolume(int type);
    void EndJingle();

    FixedArray<int, TYPE_MAX> volume_{SoundBase::MAX_VOLUME_SPF, SoundBase::MAX_VOLUME_SPF};
    FixedArray<bool, TYPE_MAX> mute_{false, false};
    FixedArray<bool, TYPE_MAX> masterVolume_{true, true};
    Vector<Ref<SoundBase>> playingList_;
    Array<Port> port_ = Array<Port>(INITIAL_PORTS);
    bool suspend2_ = false;

    JingleState jingleState_ = JingleState::None;
    Ref<SoundBase> jingle_;
    std::int64_t jingleEndTime_ = 0;
    std::optional<int> jingleBgmVolume_;  // what the music gets back
};

}  // namespace morvo
