// The notice bars that slide in at the foot of the studio screen, the oldest lowest.
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace quendrast {
namespace {

// As a filter this lets every popup through, but as a popup's own key it is an ordinary value.
// RemovePopupMessages and GetPopupMessage compare keys directly, so there it finds only popups
// that were added without a key.
constexpr int NO_KEY = -1;
constexpr int BAR_WIDTH = 240;
constexpr int BAR_HEIGHT = 21;
constexpr int STACKED_BAR_HEIGHT = 19;  // the bar below covers its lower edge
constexpr int TEXT_Y = 6;

bool IsInGroup(const PopupMessage& popup, int key) { return key == NO_KEY || popup.key == key; }

// How much of the bar at this place in the queue shows now.
int GetShownHeight(const Vector<PopupMessage>& queue, int index, int key) {
    const PopupMessage& popup = queue[index];
    if (popup.wait > 0 || !IsInGroup(popup, key)) return 0;
    const int full = index == 0 ? BAR_HEIGHT : STACKED_BAR_HEIGHT;
    if (!popup.isAnimation) return full;
    // Grows for POPSPEED ticks, holds, then shrinks. With a POPSPEED of 4 and a length of 10, the
    // lowest bar shows 21 * 2 / 4 = 10 pixels at start 2, and 21 * 1 / 4 = 5 at start 18, its last
    // tick. The clamp gives 0 for a start of -1.
    const int ticksLeft = popup.length + 2 * POPSPEED + 1 - popup.start;
    return full * std::clamp(std::min(popup.start, ticksLeft), 0, POPSPEED) / POPSPEED;
}

int GetStackHeight(const Vector<PopupMessage>& queue, int key) {
    int height = 0;
    for (int i = 0; i < queue.Size(); i++) height += GetShownHeight(queue, i, key);
    return height;
}

Ref<TextLayout> LayOut(const String& text) {
    const auto layout = MakeRef<TextLayout>();
    layout->SetColor(Rgb(12, 12, 11));
    if (!Language::Japanese()) {
        layout->SetFontSize(10);
        layout->SetSize(200, 12);
    }
    layout->SetText(text);
    layout->Flush();
    return layout;
}

void DrawBar(AppData& game, Graphics& g, const PopupMessage& popup, int y) {
    game.resUif_->DrawSeb(g, 0, y, RESUIF_NOTICE, popup.id);
    if (popup.id == POPUP_CHARA && popup.character != -1) {
        // Keeps the bust inside the bar, from two pixels below its top edge down to its bottom.
        const ClipRectScope clip(g, 0, y + 2, BAR_WIDTH, STACKED_BAR_HEIGHT);
        game.DrawHuman(g, 226, y + BAR_HEIGHT, RESBODY_BUSTUP, 1, popup.character);
    }
    const int textX = popup.id == POPUP_PRIZE ? 33 : popup.id == POPUP_CHARA ? 6 : 8;
    popup.layout->Draw(g, textX, y + TEXT_Y);
}

}  // namespace

void AppData::AddPopupMessage(int id, const String& msg, int wait) {
    // Starting at -1 makes the first counted tick bring the popup to 0.
    AddPopupMessage(id, msg, NO_KEY, -1, POPLENGTH, wait);
}

void AppData::AddPopupMessage(int id, const String& msg, int start, int length) {
    AddPopupMessage(id, msg, NO_KEY, start, length, 0);
}

void AppData::AddPopupMessage(int id, const String& msg, int key, int start, int length, int wait, bool isAnimation,
                              int character, const Array<int>& arg) {
    // A text that is on show already is wound back, not shown twice.
    for (PopupMessage& popup : popupMessages_) {
        if (popup.layout->GetText() == msg) {
            // The smaller value is kept, so a repeat can restart a popup but never hurry it along.
            // The new id, key, wait and other arguments are dropped, and the keys are not
            // compared.
            popup.start = std::min(popup.start, start);
            return;
        }
    }
    popupMessages_.Add({LayOut(msg), start, id, length, key, wait, isAnimation, character, arg});
}

void AppData::AddPopupScriptBuffer(const ScriptLine& script, int popId, const String& popMsg, int charaId, int wait) {
    popupScriptBuffer_.Add({script, popId, popMsg, charaId, wait});
}

void AppData::ClearPopupMessages() { popupMessages_.Clear(); }

void AppData::RemovePopupMessages(int key) {
    popupMessages_.RemoveIf([key](const PopupMessage& popup) { return popup.key == key; });
}

void AppData::UpdatePopupMessage(int key) {
    popupMessages_.RemoveIf([key](PopupMessage& popup) {
        // The test does the counting as well, so it has to run once for each popup per tick. A
        // wait of 3 holds the popup back for two ticks; on the third it reaches 0 and `start`
        // begins to advance.
        if (!IsInGroup(popup, key) || --popup.wait > 0) return false;
        return ++popup.start > popup.length + 2 * POPSPEED;
    });
}

void AppData::DrawPopupMessage(Graphics& g, int bottom, int key, bool fukidashi) {
    // Begins at the top of the stack and works down from the newest. Two full bars with `bottom`
    // at 240 begin at 240 - 40 = 200, and the older one follows at 219. This order also lets each
    // lower bar cover the edge of the one above it.
    int y = bottom - GetStackHeight(popupMessages_, key);
    for (int i = popupMessages_.Size() - 1; i >= 0; i--) {
        const PopupMessage& popup = popupMessages_[i];
        const int height = GetShownHeight(popupMessages_, i, key);
        const bool isPlain = popup.id != POPUP_CHARA && popup.id != POPUP_PRIZE;
        // A bar that is skipped here still takes up its height, so the others keep their places.
        if (height > 0 && !(fukidashi && isPlain)) DrawBar(*this, g, popup, y);
        y += height;
    }
}

// Draws one bar at its full height straight away, without touching the queue.
void AppData::DrawPopupMessage(Graphics& g, int id, const String& text, int bottom) {
    const int y = bottom - BAR_HEIGHT;
    resUif_->DrawSeb(g, 0, y, RESUIF_NOTICE, id);
    g.SetColor(GUtil::COLOR_BLACK);
    g.DrawString2(text, 6, y + TEXT_Y);
}

int AppData::GetPopupMessageHeight() const { return GetStackHeight(popupMessages_, NO_KEY); }

// Searches from the newest and hands back a copy, so changing the result does not affect the
// queue.
std::optional<PopupMessage> AppData::GetPopupMessage(int key) const {
    for (int i = popupMessages_.Size() - 1; i >= 0; i--) {
        if (popupMessages_[i].key == key) return popupMessages_[i];
    }
    return std::nullopt;
}

}  // namespace quendrast
