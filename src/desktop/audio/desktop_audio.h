#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "desktop/audio/speaker.h"
#include "host/audio.h"
#include "host/clock.h"
#include "host/files.h"

namespace morvo::desktop {

// Keeps time for every source on the host's clock, and lets the speaker follow where there is one. The game therefore
// behaves the same with a sound card, without one, and on the virtual clock.
class DesktopAudio : public host::Audio {
public:
    DesktopAudio(host::Files& files, host::Clock& clock, bool audible);
    // The game's clips outlive the host, so the card is closed here rather than with its last buffer.
    ~DesktopAudio() override;

    std::shared_ptr<host::AudioClip> LoadClip(std::u16string_view name) override;
    std::shared_ptr<host::AudioSource> CreateSource() override;
    void Reset() override;

    void SetPaused(bool paused);

private:
    class Clip;
    class Source;

    // Stands still while paused.
    double GetSeconds() const;
    // The card is opened when the first sound plays: its context is large, and the start is busiest before that.
    // Null when the game is silent or no card answered.
    const std::shared_ptr<Speaker>& GetSpeaker();

    host::Files& files_;
    host::Clock& clock_;
    bool speakerUnopened_;  // audible, and no sound has played yet
    std::mutex speakerLock_;
    std::shared_ptr<Speaker> speaker_;
    std::vector<std::weak_ptr<host::AudioSource>> sources_;
    std::optional<std::int64_t> pausedAt_;
    std::int64_t pausedNanos_ = 0;
};

}  // namespace morvo::desktop
