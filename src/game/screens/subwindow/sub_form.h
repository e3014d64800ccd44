#pragma once

#include "core/geometry/rect.h"
#include "game/data/fwd.h"
#include "game/screens/subwindow/sub_form_types.h"
#include "game/ui/my_form_base.h"
#include "graphics/rectangle.h"

namespace morvo {
class Image;
class TextLayout;
}  // namespace morvo

namespace quendrast {

class Bangumi;
class DelayEvent;
class Human;
class Map;
namespace windows {
struct WindowType;
}

// Every window that opens over the studio screen. Its type picks its set-up, input and drawing, which give their own
// meaning to the generic fields. An opener makes it, fills in its subject and pushes it.
class SubForm : public MyFormBase, public SubFormTypes {
public:
    static constexpr const char16_t* BUTTONSTR_HAI_IIE = u"はい\tいいえ";

    static constexpr int WND_L_WIDTH = 224;
    static constexpr int WND_L_HEIGHT = 188;
    static constexpr int WND_M_WIDTH = 224;
    static constexpr int WND_M_HEIGHT = 164;
    static constexpr int WND_S_WIDTH = 224;
    static constexpr int WND_S_HEIGHT = 134;
    static constexpr int MENUHEIGHT_L = 25;
    static constexpr int MENUHEIGHT_M = 24;

    // How many rows the lists show.
    static constexpr int NEWS_LINES = 6;
    static constexpr int SHOW_LIST_NUM_3 = 3;
    static constexpr int SHOW_LIST_NUM_4 = 4;
    static constexpr int SHOW_LIST_NUM_5 = 5;
    static constexpr int SHOW_LIST_NUM_6 = 6;
    static constexpr int SHOW_CHARALIST_H = 6;
    static constexpr int SHOW_TRAINING_H = 5;
    static constexpr int SHOW_AREALIST_H = 5;
    static constexpr int SHOW_GENRU_H = 6;
    static constexpr int SHOW_THEME_H = 6;
    static constexpr int SHOW_RESEARCH_H = 5;
    static constexpr int SHOW_RECRUIT_H = 6;
    static constexpr int SHOW_JOBLIST_H = 6;
    static constexpr int SHOW_BACKNUMBER_H = 6;
    static constexpr int SHOW_PUBLICITY_H = 6;

    // The picture on a page of an event cut-in.
    static constexpr int EVENT_HAPPY = 0;
    static constexpr int EVENT_UNHAPPY = 1;
    static constexpr int EVENT_SPECIAL = 2;
    static constexpr int EVENT_NORMAL = 3;

    static constexpr int TALKTYPE_HUMAN = 0;
    static constexpr int TALKTYPE_ALL = 5;
    static constexpr int TALKTYPE_ZOGGO = 6;
    static constexpr int TALKTYPE_ZOGGO_COME = 7;
    static constexpr int TALKTYPE_ZOGGO_BACK = 8;

    static constexpr int MAINMENU_STATE_CLOSE_SUBMENU = 0;
    static constexpr int MAINMENU_STATE_OPEN_SUBMENU = 1;

    // The mode_ of the planning windows: which phase of a production they are for.
    static constexpr int MODE_KIKAKU = 0;
    static constexpr int MODE_SET = 1;
    static constexpr int MODE_HENSYUU = 2;

    struct MenuEntry {
        int id;          // windows::MENU_*
        bool available;  // otherwise it is grey, but can still be chosen
    };

    explicit SubForm(int type = TYPE_TALK, int x = 0, int y = 0);
    ~SubForm() override;

    // ---- Factories. They do not push the window. `arg` fills the "<0>", "<1>"... of its texts ----

    // `buttons` are separated by tabs; without any there is one to acknowledge. result_ is the index of the one chosen.
    static Ref<SubForm> MakeDialog(const String& text, const String& buttons = {}, int defaultSelect = 0);
    static Ref<SubForm> MakeDialog(int type, const String& text, const String& buttons);
    static Ref<SubForm> MakeWait(int wait);
    // From a row of the talk table, or from a text in the form of one.
    static Ref<SubForm> MakeTalkForm(int msgId, const std::optional<String>& arg);
    static Ref<SubForm> MakeTalkForm(const String& record, const std::optional<String>& arg);
    // One speaker, with the pages separated by tabs.
    static Ref<SubForm> MakeTalkForm(int characterIndex, const String& text, const std::optional<String>& arg);
    // One speaker, or for -1 the current one, with the pages up to the first empty one.
    static Ref<SubForm> MakeTalkForm(int charaIndex, const Array<String>& textList, const std::optional<String>& arg);
    // Pages of the form "picture&text", separated by tabs.
    static Ref<SubForm> MakeEvent(const String& event, const String& arg);
    // A news item or a fan letter, as the news table says.
    static Ref<SubForm> MakeNews(int id, const String& arg);
    static Ref<SubForm> MakeNotes(const String& caption, const String& text);
    Ref<SubForm> MakeSubMenu(int type, int x, int y, int menuIndex);
    static Ref<TextLayout> CreateTextLayout(int width, int height, int speed, int color, int lineSpace,
                                            const std::optional<String>& text = std::nullopt);

    void InitDialog(const String& text, const String& buttons);
    // Turns an event cut-in to one of its pages.
    void SetEvent(int index);

    // ---- The type ----

    // Whether a window of this type can be opened; scripts name types by number.
    static bool IsKnownType(int type);
    const windows::WindowType& GetType() const;
    bool IsMenu() const;
    bool IsMainMenu() const;
    bool IsTownWindow() const;
    void SetSoftlabel();
    // Where its drawing's origin stands on the screen.
    Point GetOrigin();
    // Whether it stands on the studio's info bar, which then makes way for it while it is on top.
    bool CoversInfoBar();
    // Whether this paint draws it. What it covered when it was last drawn, in the screen's pixels, is in drawnArea_.
    bool IsDrawn() const;

    // ---- The form. Some windows are pushed more than once, and Init() then finds their old fields ----

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    // Clears the new marks of what was shown, then resumes delayEvent_.
    bool Finish() override;
    bool CheckMainWindow() override { return false; }
    bool ProcessBackKey() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    String ToString() const override;

    // ---- Lists: `num` rows of which `showMax` fit (widgets.cpp) ----

    // Moves a cursor with up and down, round the ends, and scrolls after it. The second form is for select_.
    int ScrollControl(int num, int showMax, int value);
    void ScrollControl(int num, int showMax) { select_ = ScrollControl(num, showMax, select_); }
    // Moves scrollValue_ no further than it takes to show a row.
    void ScrollUpdate(int num, int showMax, int value);
    void ScrollUpdate(int num, int showMax) { ScrollUpdate(num, showMax, select_); }
    // The scroll bar beside the box, `expand` longer than that. Dragging it also moves the value of the given kind.
    void DrawScroll(Graphics& g, const WindowFrame& wnd, int num, int showMax, int expand, int selectValueType);
    // The same without a track to tap, for a scroll position of the kind `value`.
    void DrawScroll(Graphics& g, const WindowFrame& wnd, int num, int showMax, int expand, int value,
                    int selectValueType);
    // These two only show a bar.
    void DrawScroll(Graphics& g, const WindowFrame& wnd, int num, int showMax, int expand);
    void DrawHorizontalScroll(Graphics& g, const WindowFrame& wnd, int y, int num, int showMax);
    // The entries of list1_ that are marked in selectList_.
    Array<int> GetSelectList() const;

    // ---- Buttons and badges (widgets.cpp). A Rect is the button's, for its touch area ----

    Rect DrawCommand(Graphics& g, const String& text, float x, float y, int anchor, bool active, int margin,
                     bool cursor);
    Rect DrawCommand(Graphics& g, const String& text, float x, float y, int anchor, bool active, bool cursor);
    Rect DrawCommand(Graphics& g, const String& text, float x, float y, bool active, bool cursor);
    // With the text in `color` while it is highlighted.
    void DrawCommand(Graphics& g, const String& text, int x, int y, int anchor, bool active, int margin, bool cursor,
                     int color);
    Rect DrawCommand(const TextFormat& lf, Graphics& g, const String& text, int x, int y, int anchor, bool active,
                     int margin, bool cursor);
    // `w` wide, from x on.
    Rect DrawCommandFixed(Graphics& g, const String& text, int x, int y, int w, int anchor, bool active, bool cursor);
    static void DrawWakuNum(Graphics& g, int centerX, int centerY, int num);
    static void DrawInputValue(Graphics& g, int right, int top, int value);
    static void SetColor(Graphics& g, bool first, int r1, int g1, int b1, int r2, int g2, int b2);
    void DrawSideFukidashi(Graphics& g, int x, int y, int w, int h, bool left);

    // ---- Menu columns (generic/menu_column.cpp) ----

    void AddMenu(int menuId, bool available);
    void AddSubMenu(int menuId, bool available);
    // One frame of input. Returns the entry that was chosen; going back closes the window with `backResult`.
    std::optional<MenuEntry> FrameMenu(int backResult = -1);
    // `kind` is a windows::COLUMN_*.
    void DrawMenu(Graphics& g, int kind, bool cursor = true);
    void UpdateMenuLayout();

    // ---- Every window ----

    int type_ = TYPE_TALK;
    int x_ = 0;  // before the window is centred
    int y_ = 0;
    bool untilActiveHide_ = true;  // nothing is drawn before the first update
    int wait_ = 0;                 // frames for which it neither shows nor reacts
    int waitArg_ = 0;
    int jingle_ = 0;                     // to be played at the next update; -1 for none
    std::int64_t touchInvalidTime_ = 0;  // touches are ignored for half a second from this time
    int loopCounter_ = 0;
    int dialogId_ = -1;           // tells the opener which of its questions this is
    Ref<DelayEvent> delayEvent_;  // the rest of the script that opened the window
    // What its last paint that drew it covered, in the screen's pixels; none before it was first drawn. The studio's
    // info bar leaves out whole what of its texts the window would cut through.
    std::optional<Rectangle> drawnArea_;

    // ---- Cursors ----

    int select_ = 0;
    int select2_ = 0;
    FixedArray<int, 2> selects_{};
    int scrollValue_ = 0;  // the first visible row
    int page_ = 0;
    int pagesNum_ = 0;
    Array<int> tabs_;
    int tab_ = 0;

    // ---- Texts, talks, dialogs and cut-ins ----

    Ref<TextLayout> textLay_;
    String text_;
    String text2_;
    Array<String> textAry_;  // the pages of a talk
    int textIdx_ = 0;
    int humanCharaIndex_ = 0;  // the speaker
    int talkType_ = TALKTYPE_HUMAN;
    int talkOpt_ = -1;
    std::optional<String> talkArg_;
    int nextIndex_ = 0;  // the talk that follows; -1 for none
    Array<String> selectButtons_;
    Array<int> eventIds_;
    Array<String> eventTexts_;
    FixedArray<int, 2> eventAnim_{};

    // ---- Menus ----

    Array<MenuEntry> menus_;
    Array<MenuEntry> submenus_;  // empty while no sub-menu is open
    int mainMenuState_ = MAINMENU_STATE_CLOSE_SUBMENU;
    int mainMenuSelectOld_ = 0;
    std::weak_ptr<SubForm> submenuParent_;
    int submenuIndex_ = 0;
    int menuHeight_ = MENUHEIGHT_L;

    // ---- The subject, filled in by the opener ----

    Ptr<Character> chara_;
    Ptr<ItemData> item_;
    Ptr<TrainingData> training_;
    Ptr<AreaData> area_;
    Ptr<GenruData> genru_;
    Ptr<ThemeData> theme_;
    Ptr<SetData> setdata_;
    Ptr<ChipModel> model_;
    Ptr<YoubouData> youbou_;
    Ptr<RokehanData> rokehan_;
    Ptr<ZimusyoData> zimusyo_;
    Ref<Bangumi> bangumi_;
    Ref<Bangumi> bangumiBase_;
    Ref<Human> human_;
    Array<Ref<Human>> humans_;
    Ref<Map> map_;
    int arg1_ = 0;

    // ---- Generic state, named by each type for itself. A list that was never made is empty ----

    int mode_ = 0;
    int frame_ = 0;
    int frame2_ = 0;
    int frame3_ = 0;
    int value1_ = 0;
    int value2_ = 0;
    int value3_ = 0;
    int value4_ = 0;
    int value5_ = 0;
    bool switch1_ = false;
    Array<int> list1_;
    Array<int> list2_;
    Array<int> list3_;
    Array<int> list4_;
    Array<int> list5_;
    Array<Array<int>> qlist1_;
    Array<Array<int>> qlist2_;
    Array<Array<Array<int>>> clist1_;
    Vector<Array<int>> ary1_;
    Vector<Array<int>> ary2_;

    // The new marks that were on show, by record id and by person and job.
    Array<bool> newFlag_;
    Array<Array<bool>> jobNewErase_;

    // ---- State of single types ----

    int saveState_ = 0;
    Array<int> challangeResult_;
    int trainingBg_ = 0;
    bool trainingBigBonus_ = false;
    int inputFig_ = 0;
    bool skipLock_ = false;
    Array<int> bangumiPageInfo_;
    Array<bool> selectList_;
    Ref<Image> imgTmp_;  // released when the window closes
};

}  // namespace quendrast
