/*
 * Lists the trophies with their lock state and carries out the row that is chosen. Trophies and
 * extra rows share one numbering, with the trophies first, so a row less the length of
 * `trophyList_` gives an ExtraRow. Update moves `select_` and runs CarryOut, whose message Draw
 * shows until the count in `logTime_` runs out.
 */
#include "forms/screens/trophy_management_form.h"

#include "core/text/string_util.h"
#include "forms/screens/library_window.h"
#include "graphics/scopes.h"
#include "platform/services/trophy.h"
#include "shell/canvas.h"
#include "shell/input/steam_input_manager.h"
#include "shell/touch/touch_option.h"
#include "storage/player_prefs.h"

namespace morvo {
namespace {

constexpr int MAX_LISTED = 100;
constexpr int LOG_UPDATES = 20;
constexpr int ROW_H = 18;
constexpr int EDGE = 10, TEXT_X = 25;

// The rows below the trophies. The keys do not reach the last.
enum ExtraRow { ALL_UNLOCK, ALL_RESET, THANKS_RESET };

}  // namespace

bool TrophyManagementForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel(u"", LABEL_BACK);
    while (trophyList_.Size() < MAX_LISTED) {
        // The length of the list is also the next index to ask for. The list ends at the first
        // index without an id, or at 100.
        const std::optional<String> id = Trophy::GetAchievementId(trophyList_.Size());
        if (!id) break;
        trophyList_.Add(*id);
    }
    return true;
}

bool TrophyManagementForm::Update() {
    // THANKS_RESET is 2, the number of extra rows that the keys reach. With 10 trophies the keys
    // go round rows 0 to 11, and row 12 is left to touch. The sum is at least 2, so the remainder
    // is defined even without trophies.
    const int rows = trophyList_.Size() + THANKS_RESET;
    if (canvas_->CheckKeyRepeat(KEY_UP)) select_ = (select_ + rows - 1) % rows;
    if (canvas_->CheckKeyRepeat(KEY_DOWN)) select_ = (select_ + 1) % rows;
    if (canvas_->CheckKeyPulse(KEY_SELECT)) {
        log_ = CarryOut();
        logTime_ = 0;
    } else if (IsPushSoftLabel(LABEL_BACK)) {
        return Pop();
    }
    // The count starts in the update that sets the message, which is therefore cleared 19 updates
    // later.
    if (++logTime_ >= LOG_UPDATES) log_.clear();
    return true;
}

String TrophyManagementForm::CarryOut() {
    // A trophy's row gives a negative number, matches no case and goes on to the toggle below.
    // With 10 trophies, row 3 gives -7 and row 11 gives 1, ALL_RESET.
    switch (select_ - trophyList_.Size()) {
        case ALL_UNLOCK:
            for (int i = 0; i < trophyList_.Size(); i++) Trophy::Unlock(i, false);
            return u"全ての実績をアンロックしました";
        case ALL_RESET: Trophy::Clear(); return u"全ての実績をリセットしました";
        case THANKS_RESET:
            PlayerPrefs::DeleteKey(SteamInputManager::PREF_STEAM_REVIEW);
            PlayerPrefs::Save();
            // The state in memory is reset along with the stored key, or the running game would go
            // on with the old value.
            SteamInputManager::steamThanksState_ = -1;
            return u"フラグをリセットしました";
    }
    // Read before the change, because the message depends on the old state.
    const bool wasUnlocked = Trophy::IsUnlock(select_);
    wasUnlocked ? Trophy::Lock(select_) : Trophy::Unlock(select_, true);
    return Concat(u"[", trophyList_[select_], wasUnlocked ? u"] をリセットしました" : u"] をアンロックしました");
}

void TrophyManagementForm::Draw(Graphics& g) {
    const OriginScope absolute(g, 0, 0, false);
    const int width = GetScreenWidth();
    g.FillRect(0, 0, width, GetScreenHeight(), library_window::SHADE_COLOR);
    g.SetColor(Graphics::WHITE);

    int widest = 80;
    // The widest id is measured before any row is drawn, so that the lock states line up in one
    // column.
    for (const String& id : trophyList_) widest = std::max(widest, g.StringWidth(id));
    const int count = trophyList_.Size();
    for (int i = 0; i < count; i++) {
        const int y = EDGE + i * ROW_H;
        DrawRow(g, i, Concat(u"No.", StringUtil::FormatString(i, 2, u' ', true), u" ", trophyList_[i]), y, 2);
        g.DrawString(Trophy::IsUnlock(i) ? u"[UNLOCK]" : u"[------]", 45 + widest, y);
    }

    const int y = EDGE + count * ROW_H;
    for (const int rule : {y, y + 41}) g.FillRect(EDGE, rule, width - 2 * EDGE, 1);
    DrawRow(g, count + ALL_UNLOCK, u"All Unlock", y + 5, 1);
    DrawRow(g, count + ALL_RESET, u"All Reset", y + 23, 1);
    DrawRow(g, count + THANKS_RESET, u"Thanks Reset", y + 46, 1);
    g.DrawString(log_, width / 2, GetScreenHeight() - EDGE, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM,
                 Graphics::GetColorOfRGB(255, 255, 0));
}

void TrophyManagementForm::DrawRow(Graphics& g, int row, const String& text, int y, int touchReach) const {
    if (row == select_) g.DrawString(u"○", EDGE, y);
    g.DrawString(text, TEXT_X, y);
    // The touch area is 16 high for a trophy (reach 2) and 14 for an extra row (reach 1). Both
    // stay below the row distance of 18, so neighbours do not overlap.
    AddTouch(ID_DLGCMD, TEXT_X, y - touchReach, GetScreenWidth(), 12 + 2 * touchReach, VALUE_SELECT | row,
             TouchOption::Create(TouchOption::FLAG_MARKER));
}

}  // namespace morvo
