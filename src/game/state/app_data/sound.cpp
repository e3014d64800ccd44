// Music, effects and jingles. A sound that fails to play is noted, but never stops the game.
#include "core/jsystem.h"
#include "game/state/app_data.h"
#include "game/state/main.h"
#include "graphics/resource_manager.h"
#include "shell/sound/sound_player.h"

namespace quendrast {
namespace {

// An effect that started no longer ago than this is not started again.
constexpr std::int64_t SE_REPEAT_GAP_MS = 150;

// An id outside the bank, or one whose slot is empty, counts as not playing.
bool IsPlaying(const ResourceManager& bank, int id) {
    return bank.sound.HasIndex(id) && bank.sound[id] && SoundBase::Of(bank.sound[id])->GetState() == SoundBase::PLAYING;
}

}  // namespace

void AppData::PlayBgm(int bgm) {
    if (!resSound_) return;
    try {
        // A track that is already running goes on from where it is instead of starting again.
        if (IsPlaying(*resSound_, bgm)) return;
        for (const int track : BGM) {
            if (IsPlaying(*resSound_, track)) SoundBase::Of(resSound_->sound[track])->Stop();
        }
        // With -1 the loop above has stopped the music and nothing follows it.
        if (bgm != -1) SoundPlayer::GetInstance().Play(SoundBase::Of(resSound_->sound[bgm]));
    } catch (const std::exception& e) {
        Faults::Note(e);
    }
}

// Only notes the request. The rising number records the order, and 0 means not asked for;
// PlaySeFinal does the playing.
void AppData::PlaySe(int se) { playSeTable_[se] = ++playSeCount_; }

// Starts at most one effect per round: the latest request outside the repeat gap. If A and then B
// were asked for and B started 100 ms ago, A plays.
void AppData::PlaySeFinal() {
    if (playSeCount_ == 0) return;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    int winner = -1;
    int latestRequest = 0;
    for (int se = 0; se < RESSOUND_END; se++) {
        if (playSeTable_[se] > latestRequest && now - playSeTime_[se] > SE_REPEAT_GAP_MS) {
            winner = se;
            latestRequest = playSeTable_[se];
        }
    }
    // Cleared even without a winner, so a request held back by the gap is dropped, not delayed.
    playSeTable_.Fill(0);
    playSeCount_ = 0;
    if (winner == -1) return;

    playSeTime_[winner] = now;
    try {
        SoundPlayer::GetInstance().Play(SoundBase::Of(resSound_->sound[winner]));
    } catch (const std::exception& e) {
        Faults::Note(e);
    }
}

void AppData::PlayJingle(int jingle) {
    if (jingle != -1) {
        // The jingle is registered here, but its sound waits for the next PlaySeFinal like other
        // effects.
        Main::SetJingle(SoundBase::Of(resSound_->sound[jingle]), Main::JINGLE_WAIT);
        PlaySe(jingle);
    } else if (const Ref<SoundBase> playing = Main::GetJingle()) {
        SoundPlayer::GetInstance().Stop(playing);
    }
}

}  // namespace quendrast
