/*
 * Keeps a loaded sound's settings and passes them to the port that it holds at the moment. Loop
 * and pitch are stored first, so a sound without a port loses nothing: the next port gets them
 * when it is taken. Changes reach the audio source through WithTrack, on the UI thread.
 */
#include "shell/sound/sound_base.h"

#include "core/base/type_name.h"
#include "host/audio.h"
#include "shell/iapplication.h"
#include "shell/sound/sound_player.h"

namespace morvo {

SoundBase::SoundBase(Ref<host::AudioClip> data, int type, int loop)
    : type_(type), data_(std::move(data)), loop_(loop) {}

void SoundBase::Dispose() {
    if (data_) IApplication::RunOnUiThread([&] { data_.reset(); });
    type_ = SoundPlayer::TYPE_BGM;
}

String SoundBase::ToString() const { return Concat(u"[", name_, u"] ", TypeNameOf(*this)); }

void SoundBase::SetLoop(int loop) {
    loop_ = loop;
    WithTrack([&](host::AudioSource& track) { track.SetLoop(loop == SoundPlayer::LOOP_INFINITY); });
}

void SoundBase::SetPitch(float pitch) {
    pitch_ = pitch;
    WithTrack([&](host::AudioSource& track) { track.SetPitch(pitch); });
}

void SoundBase::SetBaseVolume(int volume) {
    baseVolume_ = volume;
    const SoundPlayer& player = SoundPlayer::GetInstance();
    // Sets the type's present volume again, so that the new base volume is heard at once.
    SetVolume(player.GetEffectiveVolume(type_), player.IsMute(type_));
}

Ref<host::AudioSource> SoundBase::GetTrack() const { return SoundPlayer::GetInstance().GetAudioSource(*this); }

int SoundBase::QueryState() const {
    if (!data_) return NO_DATA;
    bool playing = false;
    WithTrack([&](host::AudioSource& track) { playing = track.IsPlaying(); });
    // A sound with a clip but no port also ends here as PAUSED; READY is not given.
    return playing ? PLAYING : PAUSED;
}

void SoundBase::WithTrack(const std::function<void(host::AudioSource&)>& use) const {
    IApplication::RunOnUiThread([&] {
        if (const Ref<host::AudioSource> track = GetTrack()) use(*track);
    });
}

}  // namespace morvo
