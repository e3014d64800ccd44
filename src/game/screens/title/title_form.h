#pragma once

#include <functional>

#include "core/geometry/rect.h"
#include "core/vector.h"
#include "game/data/fwd.h"
#include "game/state/save/save_box.h"
#include "game/ui/my_form_base.h"

namespace quendrast {

// The title screen: a studio at work, the menu, and the window in which a game is started, continued or deleted.
class TitleForm : public MyFormBase {
public:
    static constexpr int STATE_MENU = 0;
    static constexpr int STATE_SAVESLOT = 1;

    static constexpr int MENU_START = 0;
    static constexpr int MENU_RANKING = 1;
    static constexpr int MENU_END = 2;

    // The two boxes of a slot.
    static constexpr int BOX_SUSPENDED = 0;
    static constexpr int BOX_SAVED = 1;

    // The logo drops in between these frames; then the menu appears.
    static constexpr int LOGO_FRAME = 60;
    static constexpr int MENU_FRAME = 100;

    TitleForm();

    bool Init() override;
    // The new-game window calls this too, so that the scene behind it keeps moving.
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Resume() override { return true; }
    bool Finish() override;
    bool ProcessBackKey() override;
    bool OnTouchEvent(const TouchEvent& e) override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    String ToString() const override;

    // Where the slot window's origin and the menu of a saved game stand on a view of this size. The menu opens beside
    // the window, clear of the game that it acts on: below it on an upright screen and to its right on a wide one,
    // the window making room where the view has too little.
    struct SlotLayout {
        Point window;
        Point menu;
    };
    static SlotLayout LayOutSlots(int width, int height, bool menuOpen);

    SaveBox GetSelectedBox() const { return {selectSave_, selectSaveType_ == BOX_SUSPENDED}; }
    // A listed game whose record cannot be read back, or that failed to load.
    bool IsDamaged(SaveBox box) const;
    // Of those, one whose file the file system refuses to let the game read: it may be whole.
    bool IsUnreadable(SaveBox box) const;

    int state_ = STATE_MENU;
    int selMenu_ = MENU_START;
    int selectSave_ = 0;  // the slot
    int selectSaveType_ = BOX_SAVED;
    int titleFrame_ = 0;

private:
    static constexpr int SCR_TALK = 0;
    static constexpr int SCR_WAIT = 1;
    static constexpr int SCR_WARAU = 2;  // laughing
    static constexpr int SCR_END = 3;

    // A talent who changes pose whenever the timer runs out.
    struct Performer {
        Ptr<Character> chara;
        int pose = SCR_TALK;
        int timer = 0;
    };

    void ChangeState(int state);
    void ChooseCast();
    void FindDamagedSaves();
    void UpdatePoses();
    // For how many updates "#" had been held, in the update that sees it released; otherwise 0.
    int UpdatePoundKey();
    bool UpdateMenu(int poundReleasedAfter);
    bool UpdateSlotWindow();
    void EndOpeningUnderAWindow();
    bool IsRepeating(int key, int otherKey);
    void NewGame();
    // A new game auto-saves over its slot's suspended game: the player is asked first.
    void AskBeforeReplacingTheSuspendedGame();
    void ContinueGame();
    // Answers whether the game started.
    bool StartGame(const std::function<void()>& prepare, const String& failure);

    // Drawing (title_drawing.cpp)
    void DrawPerformer(Graphics& g, const Performer& performer, int x, int y, int body, int laughingBody, int scale);
    void DrawStage(Graphics& g, Point picture);
    void DrawDesks(Graphics& g, Point picture);
    void DrawMonitors(Graphics& g, Point picture);
    void DrawLogo(Graphics& g);
    void DrawMenu(Graphics& g);
    void DrawSlotWindow(Graphics& g);
    void DrawSaveBox(Graphics& g, int box);
    void DrawEmptyBox(Graphics& g, int box, const Rect& frame);
    void DrawSummary(Graphics& g, SaveBox save, const Rect& frame);
    void DrawCornerButtons(Graphics& g);
    Rect DrawCommand(const TextFormat& lf, Graphics& g, const String& text, int x, int y, bool active);
    Rect DrawCommand(Graphics& g, const String& text, int x, int y, int w, bool active);

    int frame_ = 0;
    int POUND_PRESS_CNT = 0;
    bool _finishTitleAnim = false;
    Ref<SubForm> newGameDialog_;
    Ref<SubForm> replaceQuestion_;       // while it waits for its answer
    Vector<Performer> charaList_;        // on the stage
    Vector<Performer> charaListM_;       // on the monitors
    Vector<Ptr<Character>> charaListD_;  // at the desks
    FixedArray<bool, 4> damaged_{};      // for the four records of games, from the first on
    FixedArray<bool, 4> unreadable_{};   // the same
};

}  // namespace quendrast
