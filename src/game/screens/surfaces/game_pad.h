#pragma once

#include <optional>

#include "game/screens/surfaces/texture_sheet.h"
#include "shell/touch/surface_base.h"
#include "text/font.h"

namespace quendrast {

// The surface around the game view, with the soft keys and, where there is room, the arrows and the select key. A tap
// on a button reaches the forms as its key. It measures in pad units, of which 320 span the view.
class GamePad : public SurfaceBase {
public:
    static constexpr int MODE_FULL = 0;     // every key, below the view
    static constexpr int MODE_PLAIN = 1;    // a strip with the soft keys
    static constexpr int MODE_OVERLAP = 2;  // no room: the soft keys lie over the view's corners

    // The pad's heights.
    static constexpr int SIZE_FULL = 160;
    static constexpr int SIZE_PLAIN = 90;
    static constexpr int SIZE_PLAIN_MIN = 40;
    static constexpr int SOFT_W = 82;

    static constexpr int ID_SOFT1 = 0;
    static constexpr int ID_SOFT2 = 1;
    static constexpr int ID_SOFT3 = 2;
    static constexpr int ID_SOFT4 = 3;
    static constexpr int ID_SOFTM = 4;
    static constexpr int ID_WEB = 5;  // the left soft key while it leads to the maker's site
    static constexpr int ID_UP = 6;
    static constexpr int ID_DOWN = 7;
    static constexpr int ID_LEFT = 8;
    static constexpr int ID_RIGHT = 9;
    static constexpr int ID_SELECT = 10;
    static constexpr int ID_DEBUG = 11;  // from here to ID_HIDE: debug builds only
    static constexpr int ID_SKIP = 12;
    static constexpr int ID_DIALOG = 13;
    static constexpr int ID_HITTEST = 14;
    static constexpr int ID_SLOW = 15;
    static constexpr int ID_OPTION = 16;
    static constexpr int ID_LAYOUT = 17;
    static constexpr int ID_PAUSE = 18;
    static constexpr int ID_CAPTCHA = 19;
    static constexpr int ID_HIDE = 20;
    static constexpr int ID_PAD_ON = 21;
    static constexpr int ID_PAD_OFF = 22;
    static constexpr int ID_END = 23;

    struct Division {
        float start;
        float end;
        float centre;
    };

    static GamePad& GetInstance();
    static void Dispose();
    static void Load(JarInflater& jar);

    void Draw(Graphics& g) override;
    // Fills a box of the screen, in pixels, with the console's front, as beside a game that is narrower than it.
    void DrawBackdrop(Graphics& g, const Rect& box) const;
    void OnTouchEvent(const TouchEvent& e) override;
    void OnSoftPressCutShort(int key) override;
    // The canvas's keeper of soft-key presses that were meant for a label that has gone.
    static bool KeepForTheStudio(int key, const String& label);
    // Whether the key `id` of soft key `slot`, whose label has gone, is still there to hear a press for it.
    static bool HearsGoneKey(int id, int slot);
    bool IsGameSurface() override { return false; }
    void RotateClear() override {}

    int GetMode() const { return mode_; }
    void SetMode(int mode) { mode_ = mode; }
    bool IsOverlapStyle() const { return mode_ == MODE_OVERLAP; }
    int GetLayoutMode() const { return layoutMode_; }
    void SetLayoutMode(int mode);
    int GetOptionPage() const { return optionPage_; }
    void SetOptionPage(int page) { optionPage_ = page; }

    // How much the soft keys shrink to leave room on a narrow view; 0 when they keep their size.
    float GetSideViewRatio() const;
    bool IsSmallSideView() const { return GetSideViewRatio() > 0; }
    int GetSideSize() const;

    // One of `count` equal cells between `left` and `right`.
    static Division GetDivisionArea(float left, float right, float spacing, int index, int count);

    // Draws and registers a button that sends the key bit `value`.
    void AddTouch(Graphics& g, float x, float y, int id, int value = 0, bool enable = true);

    // Its pictures, by which a tool tells the pad's drawing from the game's in a frame.
    const TextureSheet& GetTextures() const { return images_; }

    static inline bool versionVisible_ = true;  // until the title screen is first left
    int mode_ = MODE_PLAIN;
    bool hide_ = false;
    bool visibleTouchRange_ = false;

private:
    // What the clock shows, and from when until when that is right.
    struct WatchTime {
        int hour = 0;
        int minute = 0;
        std::int64_t rangeMin = 0;
        std::int64_t rangeMax = 0;
    };

    GamePad();

    // Layout (game_pad/layout.cpp); `height` is that of the strip below the view
    void DrawBackground(Graphics& g) const;
    void DrawFullPad(Graphics& g, float height);
    void DrawPlainPad(Graphics& g, float height);
    void DrawOverlapPad(Graphics& g);
    void DrawSoftKeys(Graphics& g, PointF left, PointF right, PointF third, PointF fourth,
                      std::optional<PointF> notice);
    void DrawDebugButtons(Graphics& g, float height);
    bool HasRoomForFullPad() const;
    float ToUnits(int pixels) const { return pixels * 100 / scaleRatio_; }

    // Buttons (game_pad/buttons.cpp)
    static bool IsSoftLabelID(int id);
    void DrawButton(Graphics& g, float x, float y, int id) const;
    String GetDebugLabel(int id) const;
    void DrawSiteLogo(Graphics& g, float x, float y, float scale) const;
    // Where a button at (x, y) shows at rest, drawn at `scale`, and where it takes touches.
    Rect GetPicture(float x, float y, int id, float scale) const;
    Rect GetReach(float x, float y, int id) const;
    // Whether the picture of a button's area at rest shows at a point of the pad.
    static bool PictureShowsAt(const TouchComponent& area, float x, float y);
    bool DrawSoftLabel(Graphics& g, float x, float y, int id, int value, bool enable);
    Font FitLabelFont(Graphics& g, const String& text, int shrunkSize, float room) const;
    void DrawSoftLabelImage(Graphics& g, float x, float y, int imgId) const;
    void DrawImage(Graphics& g, float x, float y, int imgId) const;
    void DrawImage(Graphics& g, float x, float y, int imgId, float scale) const;
    void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) const;

    // Clock, battery and version (game_pad/status.cpp)
    void DrawSideColumns(Graphics& g, float keyTop, bool site);
    void DrawWatch(Graphics& g, float x, float y, float scale = 1);
    void DrawBattery(Graphics& g, float x, float y, float scale = 1) const;
    void DrawVersion(Graphics& g) const;

    // Touches (game_pad/touch.cpp)
    // Follows a press by the time at which it began; true once it has lasted for `millis` while `answers` holds.
    bool IsLongPress(const TouchEvent& e, std::int64_t& begin, int millis, bool answers = true) const;
    void OnDebugButton(const TouchEvent& e);
    void OnPadSwitch(const TouchEvent& e);
    bool OnSoftKey(const TouchEvent& e);
    // Registers a drawn button's area.
    void RegisterButton(float x, float y, int id, int value);
    // TouchEffect::ID_BUTTON or ID_CUT_SHORT, on the button's pressed face.
    void AddButtonEffect(const Ref<TouchComponent>& area, int effect);

    TextureSheet images_;
    Font font_;
    bool narrowArrows_;  // the side arrows have no outer margin
    bool hideDebugButton_ = false;
    std::int64_t webTouchBegin_ = 0;
    std::int64_t padTouchBegin_ = 0;
    int optionPage_ = 0;
    int optionPageMax_ = 2;
    int layoutMode_ = 0;
    WatchTime watch_;
};

}  // namespace quendrast
