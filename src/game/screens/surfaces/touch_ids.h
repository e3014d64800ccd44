#pragma once

namespace quendrast {

// What a touch area of the game view is, and what it carries. Use them as GameView::ID_* and GameView::VALUE_*.
struct TouchIds {
    // An area's id decides its margins and what touching it does.
    static constexpr int ID_TITLEMENU = 0;
    static constexpr int ID_DLGPAGE = 1;   // a page arrow; its key is held while it is touched
    static constexpr int ID_DLGCMD = 2;    // a dialog button
    static constexpr int ID_DLGSEL = 3;    // a dialog choice
    static constexpr int ID_KEYCLICK = 4;  // clicks a key or writes a value on a tap
    static constexpr int ID_KEYPRESS = 5;  // holds a key while touched
    static constexpr int ID_KEYDOWN = 6;   // acts at touch-down
    static constexpr int ID_KEYUP = 7;     // acts at release
    static constexpr int ID_MAINMENU = 8;
    static constexpr int ID_SUBMENU = 9;
    static constexpr int ID_LIST = 10;   // a list row
    static constexpr int ID_SLIST = 11;  // a row of a scrolling list
    static constexpr int ID_VSCROLLBAR = 12;
    static constexpr int ID_VSCROLLBTN = 13;   // the strips that scroll a list; the view adds them
    static constexpr int ID_VSCROLLBAR2 = 14;  // a scroll bar whose list has two entries a row
    static constexpr int ID_UNMARKER = 15;     // clears the marker; the view adds it
    static constexpr int ID_CAMERA = 16;       // handled by the studio screen
    static constexpr int ID_ARROW = 17;
    static constexpr int ID_TRACKBAR = 18;  // a slider
    static constexpr int ID_PLUS = 19;
    static constexpr int ID_MINUS = 20;
    static constexpr int ID_OVER = 21;  // writes its value while a touch rests on it
    static constexpr int ID_ARROWPRESS = 22;
    static constexpr int ID_ARROWPRESS_L = 23;
    static constexpr int ID_ARROWPRESS_R = 24;
    static constexpr int ID_NOTES = 25;  // handled by the sub-window
    static constexpr int ID_BOTTOMBAR = 26;
    static constexpr int ID_KEYENTER = 27;  // selects on a tap, and writes its value while touched
    static constexpr int ID_SCROLLBG = 28;  // the track of a scroll bar
    static constexpr int ID_BOX = 29;       // a button that flashes as a box
    static constexpr int ID_END = 30;

    // A touch value is one of these kinds, or-ed with a signed 16-bit number. Without a kind it is a key id.
    static constexpr int VALUE_KEY = 1 << 16;
    static constexpr int VALUE_SELECT = 2 << 16;
    static constexpr int VALUE_SELMENU = 3 << 16;
    static constexpr int VALUE_SCROLL = 4 << 16;
    static constexpr int VALUE_BUILDCATEGORY = 5 << 16;
    static constexpr int VALUE_QUALITY = 6 << 16;
    static constexpr int VALUE_GAMESPEED = 7 << 16;
    static constexpr int VALUE_BGM_VOLUME = 8 << 16;
    static constexpr int VALUE_SE_VOLUME = 9 << 16;
    static constexpr int VALUE_CURRENCY = 10 << 16;
    static constexpr int VALUE_ORIENTATION = 11 << 16;
    static constexpr int VALUE_SELECT2 = 12 << 16;
    static constexpr int VALUE_BTMBARSCRL = 13 << 16;
    static constexpr int VALUE_CHARGE_EDIT = 14 << 16;
    static constexpr int VALUE_SCROLL2 = 15 << 16;
    static constexpr int VALUE_SELECT_CHARACTER = 16 << 16;
    static constexpr int VALUE_VALUE1 = 17 << 16;
    static constexpr int VALUE_SELECT_BUTTON = 18 << 16;
};

}  // namespace quendrast
