/*
 * Gives the studio's code its common helpers for events, ticker lines, windows, effects and
 * repeated keys. They keep no state of their own and work on the game's data or on what they are
 * given.
 */
#include "game/screens/studio/support.h"

namespace quendrast::studio {

namespace {

constexpr int FLASH_FRAMES = 10;

}  // namespace

bool RunOnce(int eventId, const ScriptText& args) {
    if (Game().CheckAlreadyEvent(eventId)) return false;
    Game().ExecEvent(eventId, args);
    return true;
}

String JoinArgs(std::initializer_list<StringView> pieces) {
    String joined;
    for (const StringView piece : pieces) joined.append(piece).push_back(u'\t');
    // Each piece was followed by a tab, so the last tab goes: "a" and "b" give "a", tab, "b". No
    // pieces give an empty string, from which nothing may be popped.
    if (!joined.empty()) joined.pop_back();
    return joined;
}

void Announce(const String& text) { Game().AddHistory(MyFormBase::LT(text), 0, nullptr, 0); }

Ref<SubForm> MakeWindow(int type, const Ref<Bangumi>& subject) {
    const auto window = MakeRef<SubForm>(type);
    window->bangumi_ = subject;
    return window;
}

void UpdateEffects() {
    AppData& game = Game();
    game.UpdateEffect(game.effect_);
    game.UpdateEffect(game.effectOnScr_);
    game.UpdateEffect3D();
}

void UpdateParamFlashes(Bangumi& bangumi) {
    for (Array<int>& row : bangumi.paramEff_) {
        for (int& frame : row) {
            // 0 means at rest. A highlight started at 1 counts up to 9 and then falls back to 0.
            if (frame != 0) frame = (frame + 1) % FLASH_FRAMES;
        }
    }
}

int RepeatedStep(Canvas& canvas, int backKey, int forwardKey) {
    if (canvas.CheckKeyRepeat(backKey)) return -1;
    return canvas.CheckKeyRepeat(forwardKey) ? 1 : 0;
}

}  // namespace quendrast::studio
