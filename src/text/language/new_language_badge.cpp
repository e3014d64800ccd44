// The language button says "new" while there are more packs than the player has seen in the chooser.

#include "core/log.h"
#include "graphics/morvolib.h"
#include "storage/player_prefs.h"
#include "text/language/language_state.h"

namespace morvo {
namespace {

constexpr int BADGE_FRAMES = 16;
// Frames 0 to 7 give an offset of 0, frames 8 to 15 an offset of 1.
constexpr int BOB_FRAMES = 8;
constexpr float BADGE_SCALE = 0.75f;

}  // namespace

void Language::CheckNewLanguage() {
    LanguageState& state = LanguageState::Get();
    // Decides once; later calls do nothing until the state is set back to INIT. The packs must be
    // listed by then, as their count is compared.
    if (state.newState != LANGUAGENEW_STATE_INIT) return;
    const bool hasLooked = PlayerPrefs::HasKey(PREF_LANG_NEW);
    const int seen = PlayerPrefs::GetInt(PREF_LANG_NEW);
    const int count = state.systemPacks.Size();
    Log::Info(Concat(u"PlayerPrefs[PREF_LANG_NEW]    ", hasLooked ? u"Find" : u"Not"));
    Log::Info(Concat(u"[CheckNewLanguage]    langs.Length(", count, u")    prev(", seen, u")"));
    // With 3 packs seen, a fourth shows the badge, while 3 or fewer do not. A player without a
    // stored count sees it in any case.
    state.newState = !hasLooked || seen < count ? LANGUAGENEW_STATE_DISP : LANGUAGENEW_STATE_NONE;
}

void Language::SaveNewLanguage() {
    const int count = LanguageState::Get().systemPacks.Size();
    SetNewLanguageState(LANGUAGENEW_STATE_NONE);
    PlayerPrefs::SetInt(PREF_LANG_NEW, count);
    PlayerPrefs::Save();
    Log::Info(Concat(u"SaveNewLanguage(", PREF_LANG_NEW, u", ", count, u")"));
}

// Leaves newState alone, so a badge already decided on does not change.
void Language::DeleteNewLanguage() {
    PlayerPrefs::DeleteKey(PREF_LANG_NEW);
    PlayerPrefs::Save();
}

void Language::SetNewLanguageState(int state) { LanguageState::Get().newState = state; }

void Language::DrawNewLanguage(Graphics& g, float x, float y, int yFrame, int sebFrame) {
    LanguageState& state = LanguageState::Get();
    if (state.newState != LANGUAGENEW_STATE_DISP) return;
    // Advances once per drawn badge, even when the caller supplies both frames.
    state.newFrame = (state.newFrame + 1) % BADGE_FRAMES;
    // A frame of -1 selects the badge's own counter.
    const int bob = (yFrame == -1 ? state.newFrame : yFrame) / BOB_FRAMES;
    Morvolib::DrawNewText(g, x - 0.5f, y - bob + 16, sebFrame == -1 ? state.newFrame : sebFrame, BADGE_SCALE);
}

}  // namespace morvo
