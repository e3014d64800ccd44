/*
 * Plays a loaded clip through a port borrowed from the SoundPlayer. Play takes a port unless the
 * sound is playing already, then sets the volume and starts the source; Stop gives the port back.
 * A step that throws ends in Stop.
 */
#include "shell/sound/sound_ogg.h"

#include "core/math/graph.h"
#include "host/audio.h"
#include "host/host.h"
#include "shell/failure.h"
#include "shell/iapplication.h"
#include "shell/sound/sound_player.h"

namespace morvo {
namespace {

constexpr int EDITOR_VOLUME = 10;  // percent

// Desktop speakers get a gentler curve, which levels off below full volume.
constexpr float DESKTOP_PLATEAU = 0.6f;
constexpr int DESKTOP_PLATEAU_VOLUME = 204;
constexpr int DESKTOP_EDGING = -50;

float GainOf(int volume) {
    // Whole numbers: 200 becomes 20, and a volume below 10 becomes 0.
    if (Config::ENGINE_EDITOR) volume = volume * EDITOR_VOLUME / 100;
    if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) return static_cast<float>(volume) / SoundPlayer::MAX_VOLUME;
    if (volume >= SoundPlayer::MAX_VOLUME) return 1;
    return Graph::Easing(0.0f, DESKTOP_PLATEAU, DESKTOP_PLATEAU_VOLUME, volume, DESKTOP_EDGING);
}

}  // namespace

Ref<SoundOGG> SoundOGG::Load(const String& file) {
    // "se/hit.ogg" is loaded as "se/hit"; a name without a dot stays whole, as rfind then gives
    // npos.
    const String name = file.substr(0, file.rfind(u'.'));
    auto clip = IApplication::RunOnUiThread([&] { return host::Get().GetAudio().LoadClip(name); });
    return MakeRef<SoundOGG>(std::move(clip), SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
}

Ref<SoundOGG> SoundOGG::Load(const Bytes&) { throw Exception(u"load:バイナリからのロードは対応していません。"); }

Ref<SoundOGG> SoundOGG::Load(InputStream&) { throw Exception(u"load:ストリームからのロードは対応していません。"); }

void SoundOGG::Play(int volume, bool mute) {
    RunOrStop([&] {
        if (QueryState() != PLAYING && !TakePort(mute)) return;
        SetVolume(volume, mute);
        GetTrack()->Play();
    });
}

bool SoundOGG::TakePort(bool mute) {
    // Gives back a port still held, so that the sound does not take a second one.
    Stop();
    // Muted music still starts, so that it is heard once it is switched on.
    if (mute && type_ == SoundPlayer::TYPE_SE) return false;

    const bool loops = loop_ != SoundPlayer::LOOP_NONE;
    priority_ = loops ? MAX_PRIORITY : type_ == SoundPlayer::TYPE_BGM ? NORM_PRIORITY : MIN_PRIORITY;
    SoundPlayer& player = SoundPlayer::GetInstance();
    const int port = player.GetPort(priority_);
    if (port == SoundPlayer::NO_PORT) return false;

    // Must come before GetTrack, which finds the source through the player and gives null for a
    // sound without a port.
    player.SetPort(port, shared_from_this());
    if (loops) player.AddPlayingList(shared_from_this());
    GetTrack()->SetLoop(loops);
    GetTrack()->SetPitch(pitch_);
    return true;
}

void SoundOGG::SetVolume(int volume, bool mute) {
    const float gain = mute ? 0 : std::clamp(GainOf(volume) * baseVolume_ / SoundPlayer::MAX_VOLUME, 0.0f, 1.0f);
    RunOrStop([&] { WithTrack([&](host::AudioSource& track) { track.SetVolume(gain); }); });
}

void SoundOGG::Stop() {
    try {
        // The task holds a Ref of its own, so the sound lives through its removal from the port
        // and the list.
        IApplication::RunOnUiThread([self = shared_from_this()] {
            SoundPlayer::GetInstance().RemovePort(*self);
            SoundPlayer::GetInstance().RemovePlayingList(self);
        });
    } catch (const std::exception& e) {
        Survive(e);
    }
}

void SoundOGG::Dispose() {
    Stop();
    SoundBase::Dispose();
}

// Stop has its own catch instead of using this function, which would call Stop again at each
// failure.
void SoundOGG::RunOrStop(const std::function<void()>& step) {
    try {
        IApplication::RunOnUiThread(step);
    } catch (const std::exception& e) {
        Survive(e);
        Stop();
    }
}

}  // namespace morvo
