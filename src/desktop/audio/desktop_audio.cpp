/*
 * Plays the game's clips and works out from the clock alone whether a source is still playing.
 * LoadClip measures a file, and a source's Play marks the time and then, if there is a speaker,
 * starts a voice for a short effect or a stream for music. Sources take their time from
 * DesktopAudio::GetSeconds, which leaves out pauses, so they halt together with the card.
 * DesktopAudio holds its sources weakly, just to stop them in Reset.
 */
#include "desktop/audio/desktop_audio.h"

#include <algorithm>
#include <cmath>

#include "core/base.h"

namespace morvo::desktop {

// Only the file's name and length are kept; the file is read again whenever it is played. An effect is decoded at its
// first play and stays decoded. Music is never held decoded: each source streams it from the file.
class DesktopAudio::Clip : public host::AudioClip {
public:
    Clip(const host::Files& files, String file, double seconds)
        : files_(files), file_(std::move(file)), seconds_(seconds) {}

    float GetSeconds() const override { return static_cast<float>(seconds_); }
    bool IsMusic() const { return seconds_ > LONGEST_EFFECT_SECONDS; }

    // The speaker matters only at the first call; later plays share the same buffer.
    std::shared_ptr<Speaker::Buffer> GetEffect(const std::shared_ptr<Speaker>& speaker) {
        if (!effect_) effect_ = std::make_shared<Speaker::Buffer>(speaker, DecodeOgg(Read()));
        return effect_;
    }

    // Any thread. Null when the file has gone or is damaged.
    std::unique_ptr<OggStream> OpenStream() const { return OggStream::Open(Read()); }

private:
    static constexpr double LONGEST_EFFECT_SECONDS = 8;

    // A missing file reads as empty data, which OggStream::Open turns into null.
    host::Files::Data Read() const { return files_.ReadAsset(file_).value_or(host::Files::Data()); }

    const host::Files& files_;
    // Const because a stream's own thread reads it through OpenStream without a lock.
    const String file_;
    const double seconds_;
    std::shared_ptr<Speaker::Buffer> effect_;
};

class DesktopAudio::Source : public host::AudioSource {
public:
    explicit Source(DesktopAudio& audio) : audio_(audio) {}

    void SetClip(std::shared_ptr<host::AudioClip> clip) override {
        // Must come before the clip changes: IsPlaying uses clip_ whenever mark_ is set, and the
        // new clip may be null.
        Stop();
        clip_ = std::static_pointer_cast<Clip>(std::move(clip));
    }

    void SetVolume(float volume) override { Change({std::clamp(volume, 0.0f, 1.0f), controls_.pitch, controls_.loop}); }
    void SetPitch(float pitch) override { Change({controls_.volume, std::max(pitch, 0.0f), controls_.loop}); }
    void SetLoop(bool loop) override { Change({controls_.volume, controls_.pitch, loop}); }
    float GetVolume() const override { return controls_.volume; }
    bool IsLooping() const override { return controls_.loop; }

    void Play() override {
        if (!clip_) return;
        Stop();
        // Marked before the speaker is asked for, so that a source without a card still plays out
        // its time.
        mark_ = Mark{audio_.GetSeconds(), 0};
        const auto& speaker = audio_.GetSpeaker();
        if (!speaker) return;
        if (clip_->IsMusic()) {
            stream_.emplace(
                speaker, [clip = clip_] { return clip->OpenStream(); }, controls_);
        } else {
            voice_.emplace(clip_->GetEffect(speaker), controls_);
        }
    }

    void Stop() override {
        mark_.reset();
        voice_.reset();
        // Joins the stream's thread, so it may wait for a decoding step to finish.
        stream_.reset();
    }

    // Nothing signals the end of a sound: a 2 s clip at pitch 2 simply stops counting as playing
    // after 1 s.
    bool IsPlaying() const override { return mark_ && (controls_.loop || GetPosition() < clip_->GetSeconds()); }

private:
    // At `time`, the source was `position` seconds into its clip.
    struct Mark {
        double time;
        double position;
    };

    // Needs mark_. A looping source runs on past the clip's length, until Change wraps it.
    double GetPosition() const { return mark_->position + (audio_.GetSeconds() - mark_->time) * controls_.pitch; }

    void Change(const Speaker::Voice::Controls& controls) {
        if (IsPlaying()) {
            // Done before controls_ changes, as the time so far ran at the old pitch. A 10 s loop
            // that has run for 12 s is marked at 2 s; left at 12, it would count as over once
            // looping is switched off.
            mark_ = Mark{audio_.GetSeconds(), std::fmod(GetPosition(), clip_->GetSeconds())};
        } else {
            // Otherwise a sound that has run out would count as playing again when looping is
            // switched on.
            mark_.reset();
        }
        controls_ = controls;
        if (!mark_) return;
        if (voice_) voice_->Set(controls_);
        if (stream_) stream_->Set(controls_);
    }

    DesktopAudio& audio_;
    std::shared_ptr<Clip> clip_;
    std::optional<Mark> mark_;
    Speaker::Voice::Controls controls_;
    std::optional<Speaker::Voice> voice_;
    std::optional<Speaker::Stream> stream_;
};

DesktopAudio::DesktopAudio(host::Files& files, host::Clock& clock, bool audible)
    : files_(files), clock_(clock), speakerUnopened_(audible) {}

DesktopAudio::~DesktopAudio() {
    // Stops the streams' threads and frees the voices while the card is still open.
    Reset();
    if (speaker_) speaker_->Close();
}

const std::shared_ptr<Speaker>& DesktopAudio::GetSpeaker() {
    const std::lock_guard guard(speakerLock_);
    // The card is tried once; if none answers, the speaker stays null.
    if (std::exchange(speakerUnopened_, false)) {
        speaker_ = Speaker::Open();
        // SetPaused reaches only an open speaker, so one opened during a pause is paused here.
        if (speaker_ && pausedAt_) speaker_->SetPaused(true);
    }
    return speaker_;
}

std::shared_ptr<host::AudioClip> DesktopAudio::LoadClip(StringView name) {
    String file = Concat(name, u".ogg");
    const auto bytes = files_.ReadAsset(file);
    const auto seconds = bytes ? MeasureOggSeconds(*bytes) : std::nullopt;
    return seconds ? std::make_shared<Clip>(files_, std::move(file), *seconds) : nullptr;
}

std::shared_ptr<host::AudioSource> DesktopAudio::CreateSource() {
    auto source = std::make_shared<Source>(*this);
    std::erase_if(sources_, [](const auto& old) { return old.expired(); });
    sources_.push_back(source);
    return source;
}

void DesktopAudio::Reset() {
    for (const auto& link : sources_) {
        if (const auto source = link.lock()) source->Stop();
    }
}

void DesktopAudio::SetPaused(bool paused) {
    // A second pause would move pausedAt_ forward and lose the time already paused.
    if (paused == pausedAt_.has_value()) return;
    if (paused) {
        pausedAt_ = clock_.GetNanos();
    } else {
        pausedNanos_ += clock_.GetNanos() - *std::exchange(pausedAt_, std::nullopt);
    }
    const std::lock_guard guard(speakerLock_);
    if (speaker_) speaker_->SetPaused(paused);
}

// Paused at 5 s and resumed at 8 s, it gives 5 throughout the pause and 7 when the clock reads 10
// s.
double DesktopAudio::GetSeconds() const { return (pausedAt_.value_or(clock_.GetNanos()) - pausedNanos_) / 1e9; }

}  // namespace morvo::desktop
