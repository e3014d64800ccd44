#include "desktop/audio/desktop_audio.h"

#include <algorithm>
#include <cmath>

#include "core/base.h"

namespace morvo::desktop {

// Decoded when it is played, which keeps loading quick. Effects stay decoded; music only while it plays.
class DesktopAudio::Clip : public host::AudioClip {
public:
    Clip(host::Files::Data file, double seconds) : file_(std::move(file)), seconds_(seconds) {}

    float GetSeconds() const override { return static_cast<float>(seconds_); }

    std::shared_ptr<Speaker::Buffer> GetBuffer(const std::shared_ptr<Speaker>& speaker) {
        constexpr double LONGEST_EFFECT_SECONDS = 8;
        auto buffer = inUse_.lock();
        if (!buffer) inUse_ = buffer = std::make_shared<Speaker::Buffer>(speaker, DecodeOgg(file_));
        if (seconds_ <= LONGEST_EFFECT_SECONDS) kept_ = buffer;
        return buffer;
    }

private:
    host::Files::Data file_;
    double seconds_;
    std::weak_ptr<Speaker::Buffer> inUse_;
    std::shared_ptr<Speaker::Buffer> kept_;
};

class DesktopAudio::Source : public host::AudioSource {
public:
    explicit Source(DesktopAudio& audio) : audio_(audio) {}

    void SetClip(std::shared_ptr<host::AudioClip> clip) override {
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
        if (audio_.speaker_) voice_.emplace(clip_->GetBuffer(audio_.speaker_), controls_);
        mark_ = Mark{audio_.GetSeconds(), 0};
    }

    void Stop() override {
        mark_.reset();
        voice_.reset();
    }

    bool IsPlaying() const override { return mark_ && (controls_.loop || GetPosition() < clip_->GetSeconds()); }

private:
    // At `time`, the source was `position` seconds into its clip.
    struct Mark {
        double time;
        double position;
    };

    double GetPosition() const { return mark_->position + (audio_.GetSeconds() - mark_->time) * controls_.pitch; }

    void Change(const Speaker::Voice::Controls& controls) {
        if (IsPlaying()) {
            mark_ = Mark{audio_.GetSeconds(), std::fmod(GetPosition(), clip_->GetSeconds())};
        } else {
            mark_.reset();
        }
        controls_ = controls;
        if (voice_ && mark_) voice_->Set(controls_);
    }

    DesktopAudio& audio_;
    std::shared_ptr<Clip> clip_;
    Speaker::Voice::Controls controls_;
    std::optional<Mark> mark_;
    std::optional<Speaker::Voice> voice_;
};

DesktopAudio::DesktopAudio(host::Files& files, host::Clock& clock, bool audible)
    : files_(files), clock_(clock), speaker_(audible ? Speaker::Open() : nullptr) {}

DesktopAudio::~DesktopAudio() {
    Reset();
    if (speaker_) speaker_->Close();
}

std::shared_ptr<host::AudioClip> DesktopAudio::LoadClip(StringView name) {
    auto file = files_.ReadAsset(Concat(name, u".ogg"));
    const auto seconds = file ? MeasureOggSeconds(*file) : std::nullopt;
    return seconds ? std::make_shared<Clip>(std::move(*file), *seconds) : nullptr;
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
    if (paused == pausedAt_.has_value()) return;
    if (paused) {
        pausedAt_ = clock_.GetNanos();
    } else {
        pausedNanos_ += clock_.GetNanos() - *std::exchange(pausedAt_, std::nullopt);
    }
    if (speaker_) speaker_->SetPaused(paused);
}

double DesktopAudio::GetSeconds() const { return (pausedAt_.value_or(clock_.GetNanos()) - pausedNanos_) / 1e9; }

}  // namespace morvo::desktop
