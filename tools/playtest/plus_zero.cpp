/*
 * Searches drawn texts for a plus sign whose number is all zeros, and drives the game through its
 * windows to collect such texts. SweepPlusZeros opens one window type after another, SweepWindow
 * presses keys in it, and Note adds what FindPlusZeros reports to one shared list without repeats.
 * The kept midgame must exist before the sweep starts, because RewindScene loads it after each
 * window, so that what the keys did in one doesn't carry over to the next.
 */
#include "playtest/plus_zero.h"

#include "playtest/key_names.h"
#include "playtest/playtest.h"
#include "playtest/scenes.h"
#include "playtest/screen_texts.h"
#include "playtest/screens.h"
#include "playtest/windows/checked_window.h"
#include "text/language.h"

namespace quendrast::playtest {
namespace {

bool IsPlus(char16_t c) { return c == u'+' || c == u'＋'; }

// ASCII and full-width digits give the same value, so '3' and '３' are both 3; -1 stands for no
// digit, which keeps 0 free for a real zero.
int DigitOf(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'０' && c <= u'９') return c - u'０';
    return -1;
}

// A comma or point between two digits belongs to the number.
bool IsInsideNumber(const std::u16string& text, std::size_t at) {
    const bool separator = text[at] == u',' || text[at] == u'.';
    return separator && at + 1 < text.size() && DigitOf(text[at + 1]) >= 0;
}

// The number after the sign at `sign`, which is nothing when every digit is 0; false where no number follows.
bool IsPlusNothingAt(const std::u16string& text, std::size_t sign) {
    // "+0.0%" passes 0, the point and 0, then stops at the percent sign and counts; "+0.5" fails
    // at the 5, and a sign with no digit after it leaves this false.
    bool anyDigit = false;
    for (std::size_t at = sign + 1; at < text.size(); at++) {
        const int digit = DigitOf(text[at]);
        if (digit > 0) return false;
        if (digit == 0) {
            anyDigit = true;
        } else if (!IsInsideNumber(text, at)) {
            break;
        }
    }
    return anyDigit;
}

bool ShowsPlusNothing(const std::u16string& text) {
    for (std::size_t at = 0; at < text.size(); at++) {
        if (IsPlus(text[at]) && IsPlusNothingAt(text, at)) return true;
    }
    return false;
}

constexpr int SETTLE_FRAMES = 60;
// Down and right move a cursor or turn a page; the left soft key switches what a window shows, or resets it.
constexpr const char* KEYS[] = {"down", "right", "soft1"};

std::string GetLanguage() { return morvo::ToUtf8(Language::GetLanguageCode()); }

// Each text once for a window or screen.
void Note(std::vector<TextFault> faults, std::vector<WindowTextFault>& found, int type, const std::string& screen) {
    for (TextFault& fault : faults) {
        // Position isn't compared, so a text seen again after a key press is listed once, as first
        // found.
        const auto same = [&](const WindowTextFault& seen) {
            return seen.type == type && seen.screen == screen && seen.fault.text.text == fault.text.text;
        };
        if (std::ranges::any_of(found, same)) continue;
        found.push_back({.type = type, .screen = screen, .language = GetLanguage(), .fault = std::move(fault)});
    }
}

void SweepWindow(Playtest& test, int type, std::vector<WindowTextFault>& found) {
    const Ref<CheckedWindow> window = OpenWindow(test, type);
    test.RunFrames(SETTLE_FRAMES);
    // Pieces are joined first, since a sign and its digits drawn as separate labels would not
    // match on their own.
    const auto look = [&] { Note(FindPlusZeros(JoinLabels(window->GetOwnTexts())), found, type, ""); };
    look();
    for (const char* key : KEYS) {
        // A key may have closed this window or opened another, and the next key would then go
        // elsewhere.
        if (GetTopWindow() != window) break;
        test.PressKey(KeyCodeOf(key));
        test.RunFrames(SETTLE_FRAMES);
        look();
    }
}

}  // namespace

std::vector<WindowTextFault> SweepPlusZeros(Playtest& test) {
    std::vector<WindowTextFault> found;
    for (int type = 0; type <= SubForm::TYPE_NOTES; type++) {
        if (!SubForm::IsKnownType(type)) continue;
        SweepWindow(test, type, found);
        RewindScene(test);
    }
    PutOnAir(test);
    // Sixty looks, ten frames apart, catch texts that come and go within 600 frames.
    for (int look = 0; look < SETTLE_FRAMES; look++) {
        test.RunFrames(SETTLE_FRAMES / 6);
        if (!GetTopWindow()) {
            Note(FindPlusZeros(JoinLabels(test.GetHost().GetStage().GetFonts().GetTexts())), found, 0,
                 "midgame on air");
        }
    }
    RewindScene(test);
    return found;
}

std::vector<TextFault> FindPlusZeros(const std::vector<morvo::desktop::DrawnText>& texts) {
    std::vector<TextFault> faults;
    for (const morvo::desktop::DrawnText& text : texts) {
        if (ShowsPlusNothing(text.text)) faults.push_back({.kind = TextFault::Kind::PlusZero, .text = text});
    }
    return faults;
}

}  // namespace quendrast::playtest
