#include "desktop/audio/desktop_audio.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/base.h"

namespace morvo::desktop {

// Decoded when it is played, which keeps loading quick. Effects stay decoded; music only while it plays. Music takes
// long to decode, so its sources decode it on a worker and are heard once it is ready.
class DesktopAudio::Clip : public host::AudioClip {
public:
    Clip(host::Files::Data file, double seconds) : file_(std::move(file)), seconds_(seconds) {}

    float GetSeconds() const override { return static_cast<float>(seconds_); }
    bool IsMusic() const { return seconds_ > LONGEST_EFFECT_SECONDS; }

    // Any thread; two that ask at once may both decode, and the first buffer wins.
    std::shared_ptr<Speaker::Buffer> GetBuffer(const std::shared_ptr<Speaker>& speaker) {
        if (auto buffer = FindBuffer()) return buffer;
        auto decoded = std::make_shared<Speaker::Buffer>(speaker, DecodeOgg(file_));
        const std::lock_guard lock(mutex_);
        auto buffer = inUse_.lock();
        if (!buffer) inUse_ = buffer = std::move(decoded);
        if (!IsMusic()) kept_ = buffer;
        return buffer;
    }

    // Null unless a buffer is at hand.
    std::shared_ptr<Speaker::Buffer> FindBuffer() {
        const std::lock_guard lock(mutex_);
        return inUse_.lock();
    }

private:
    static constexpr double LONGEST_EFFECT_SECONDS = 8;

    const host::Files::Data file_;
    const double seconds_;
    std::mutex mutex_;
    std::weak_ptr<Speaker::Buffer> inUse_;
    std::shared_ptr<Speaker::Buffer> kept_;
};

// Its voice may be started by a worker, so the voice and its controls are locked.
class DesktopAudio::Source : public host::AudioSource, public std::enable_shared_from_this<Source> {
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
        mark_ = Mark{audio_.GetSeconds(), 0};
        const std::lock_guard lock(mutex_);
        const int play = ++plays_;
        if (!audio_.speaker_) return;
        const auto ready = clip_->IsMusic() ? clip_->FindBuffer() : clip_->GetBuffer(audio_.speaker_);
        if (ready) return (void)voice_.emplace(ready, controls_);
        voice_.reset();
        audio_.DecodeLater([source = weak_from_this(), clip = clip_, speaker = audio_.speaker_, play] {
            auto buffer = clip->GetBuffer(speaker);
            if (const auto self = source.lock()) self->Start(std::move(buffer), play);
        });
    }

    void Stop() override {
        mark_.reset();
        const std::lock_guard lock(mutex_);
        ++plays_;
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
        const std::lock_guard lock(mutex_);
        controls_ = controls;
        if (voice_ && mark_) voice_->Set(controls_);
    }

    // Only the latest play starts a voice.
    void Start(std::shared_ptr<Speaker::Buffer> buffer, int play) {
        const std::lock_guard lock(mutex_);
        if (play == plays_) voice_.emplace(std::move(buffer), controls_);
    }

    DesktopAudio& audio_;
    std::shared_ptr<Clip> clip_;
    std::optional<Mark> mark_;
    std::mutex mutex_;
    Speaker::Voice::Controls controls_;
    int plays_ = 0;  // each play or stop counts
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
    decoders_.clear();
}

void DesktopAudio::DecodeLater(std::function<void()> decode) {
    std::erase_if(decoders_, [](const Decoder& decoder) { return decoder.done->load(); });
    auto done = std::make_shared<std::atomic<bool>>(false);
    decoders_.push_back({done, std::jthread([decode = std::move(decode), done] {
                             decode();
                             *done = true;
                         })});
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
