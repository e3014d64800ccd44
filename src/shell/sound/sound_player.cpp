/*
 * Shares a small set of audio sources, the ports, among sounds and keeps volume, mute and a master
 * switch for music and for effects. Play only passes the effective volume and the mute mark to the
 * sound; the ports and playingList_ are there for the sounds to enter themselves. ApplyVolume and
 * StopAll reach just what is in that list. A jingle moves from Play to End to None through
 * repeated calls of UpdateJingle, while jingleBgmVolume_ holds the volume that the music gets
 * back.
 */
#include "shell/sound/sound_player.h"

#include "core/jsystem.h"
#include "host/audio.h"
#include "host/host.h"

namespace morvo {
namespace {

constexpr int JINGLE_REST_MS = 1000;

}  // namespace

SoundPlayer& SoundPlayer::GetInstance() {
    static SoundPlayer player;
    return player;
}

void SoundPlayer::Init(bool /*usePort*/) { Dispose(); }

// StopAll reaches only the listed sounds, so SetPortMax(0) follows to take the clips from the
// others. The assignment then restores the default volumes, switches, jingle state and number of
// ports.
void SoundPlayer::Dispose() {
    SoundPlayer& player = GetInstance();
    player.StopAll();
    player.SetPortMax(0);
    player = SoundPlayer();
}

void SoundPlayer::Play(const Ref<SoundBase>& sound) {
    sound->Play(GetEffectiveVolume(sound->type_), IsMute(sound->type_));
}

void SoundPlayer::StopAll() {
    // The list is emptied before the loop, so a Stop that changes playingList_ cannot disturb the
    // iteration.
    for (const Ref<SoundBase>& sound : std::exchange(playingList_, {})) sound->Stop();
}

void SoundPlayer::SetVolume(int type, int volume) {
    // A volume that is chosen during a jingle stays in force after it.
    if (type == TYPE_BGM) jingleBgmVolume_.reset();
    volume_[type] = volume;
    ApplyVolume(type);
}

void SoundPlayer::SetMute(int type, bool mute) {
    mute_[type] = mute;
    ApplyVolume(type);
}

void SoundPlayer::SetMasterVolume(int type, int vol) {
    // A type beyond the range wraps round, so 3 switches effects (3 % 2 = 1). The stored volume is
    // untouched and counts again once the switch is on.
    masterVolume_[type % TYPE_MAX] = vol > 0;
    ApplyVolume(type % TYPE_MAX);
}

void SoundPlayer::ReflectVolumeAndMute() {
    ApplyVolume(TYPE_BGM);
    ApplyVolume(TYPE_SE);
}

void SoundPlayer::ApplyVolume(int type) {
    // A copy, since a sound that fails leaves the list.
    for (const Ref<SoundBase>& sound : playingList_.ToArray()) {
        if (sound->type_ == type) sound->SetVolume(GetEffectiveVolume(type), mute_[type]);
    }
}

void SoundPlayer::PlayJingle(const Ref<SoundBase>& sound) {
    if (!sound) return EndJingle();
    // Read before SetVolume, which clears jingleBgmVolume_. If music at 100 is silenced by one
    // jingle and a second one starts, this still yields 100 and not the current 0.
    const int restored = jingleBgmVolume_.value_or(volume_[TYPE_BGM]);
    SetVolume(TYPE_BGM, 0);
    jingleBgmVolume_ = restored;
    jingle_ = sound;
    jingleState_ = JingleState::Play;
    Play(sound);
}

void SoundPlayer::EndJingle() {
    jingleState_ = JingleState::None;
    if (jingle_) std::exchange(jingle_, nullptr)->Stop();
    // The argument is copied before SetVolume resets the optional, so the saved value arrives
    // intact.
    if (jingleBgmVolume_) SetVolume(TYPE_BGM, *jingleBgmVolume_);
}

void SoundPlayer::UpdateJingle() {
    if (jingleState_ == JingleState::Play && jingle_->GetState() != SoundBase::PLAYING) {
        jingleState_ = JingleState::End;
        jingle_ = nullptr;
        // The rest counts from the update that notices the end: noticed at 5000, the music returns
        // at the first update from 6000 on.
        jingleEndTime_ = JSystem::CurrentTimeMillis();
    } else if (jingleState_ == JingleState::End && JSystem::CurrentTimeMillis() - jingleEndTime_ >= JINGLE_REST_MS) {
        EndJingle();
    }
}

// An empty port ranks -1 and so wins over occupied ones. With priorities 5, 3 and 3, a request of
// 3 gets port 1, since a tie keeps the lower index, and a request of 2 gets NO_PORT. The occupant
// stays in place until SetPort overwrites it.
int SoundPlayer::GetPort(int priority) {
    const auto rank = [&](int port) { return port_[port].sound ? port_[port].sound->GetPriority() : -1; };
    int best = NO_PORT;
    for (int port = 0; port < port_.Size(); port++) {
        if (port_[port].sound && !port_[port].component->IsPlaying()) RemovePort(port);
        if (rank(port) <= priority && (best == NO_PORT || rank(port) < rank(best))) best = port;
    }
    return best;
}

void SoundPlayer::SetPort(int port, const Ref<SoundBase>& sound) {
    Port& taken = port_[port];
    if (!taken.component) taken.component = host::Get().GetAudio().CreateSource();
    taken.component->SetClip(sound->GetData());
    taken.sound = sound;
}

void SoundPlayer::RemovePort(int port) {
    // The source itself is kept for the next SetPort; only the clip goes. A port that was never
    // used has no source yet.
    if (port_[port].component) port_[port].component->SetClip(nullptr);
    port_[port].sound = nullptr;
}

void SoundPlayer::RemovePort(const SoundBase& sound) {
    for (int port = 0; port < port_.Size(); port++) {
        if (port_[port].sound.get() == &sound) RemovePort(port);
    }
}

Ref<host::AudioSource> SoundPlayer::GetAudioSource(const SoundBase& sound) const {
    for (const Port& port : port_) {
        if (port.sound.get() == &sound) return port.component;
    }
    return nullptr;
}

void SoundPlayer::SetPortMax(int max) {
    for (int port = max; port < port_.Size(); port++) RemovePort(port);
    port_.Resize(max);
}

void SoundPlayer::AddPlayingList(const Ref<SoundBase>& sound) {
    if (!playingList_.Contains(sound)) playingList_.Add(sound);
}

}  // namespace morvo
