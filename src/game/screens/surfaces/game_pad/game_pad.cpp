/*
 * Holds the pad's single instance, its picture table and the helpers through which the drawing
 * code puts pictures on the screen. GetInstance builds the pad on first use, and Load then fills
 * its sheet from the jar. Each DrawImage overload and DrawSoftLabelImage work out a size and pass
 * it to DrawScaledImage, which adds the picture's own offset. GetSideViewRatio decides whether the
 * side keys are reduced, and the side width and label sizes follow from it.
 */
#include "game/screens/surfaces/game_pad.h"

#include "game/screens/surfaces/game_pad/tables.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/surface_manager.h"
#include "graphics/image.h"
#include "platform/morvo_plugin.h"
#include "shell/iapplication.h"

namespace quendrast {
namespace {

constexpr int FONT_SIZE = 14;

// The order must match the TEX_ constants, which index this list: an entry added or dropped in the
// middle shifts every later picture. An entry holds the image's number, the offset added on
// drawing, then left, top, width and height within the image.
Array<TextureSheet::Texture> ListTextures() {
    Array<TextureSheet::Texture> textures{
        {0, 0, 0, 0, 0, 320, 160},      // TEX_BG_SHOW
        {1, 0, 0, 0, 0, 320, 65},       // TEX_BG_HIDE1
        {1, 0, 0, 0, 67, 320, 50},      // TEX_BG_HIDE2_TOP
        {1, 0, 0, 0, 118, 320, 90},     // TEX_BG_HIDE2_BOTTOM
        {0, 0, 0, 1, 161, 73, 37},      // TEX_BUTTON
        {0, -5, -7, 75, 161, 81, 47},   // TEX_BUTTON_L
        {0, -1, 1, 237, 161, 73, 34},   // TEX_BUTTON_H
        {0, 0, 0, 0, 198, 75, 20},      // TEX_SBUTTON
        {0, -5, -2, 320, 230, 82, 22},  // TEX_SBUTTON_L
        {0, -1, 0, 237, 196, 73, 17},   // TEX_SBUTTON_H
        {0, 0, 0, 322, 1, 109, 57},     // TEX_UP_L
        {0, 0, 0, 322, 59, 109, 57},    // TEX_DOWN_L
        {0, 0, 0, 322, 117, 56, 109},   // TEX_LEFT_L
        {0, 0, 0, 379, 117, 56, 109},   // TEX_RIGHT_L
        {0, 0, 0, 157, 161, 78, 78},    // TEX_SELECT_L
        {0, 0, 0, 432, 13, 21, 19},     // TEX_MORVO1
        {0, 0, 0, 454, 13, 20, 19},     // TEX_MORVO2
        {0, 0, 0, 432, 0, 52, 12},      // TEX_COPYLIGHT
        {0, 0, 0, 432, 53, 52, 12},     // TEX_COPYLIGHT_EN
        {0, 0, 0, 432, 65, 22, 12},     // TEX_PAD_ON
        {0, 0, 0, 453, 65, 22, 12},     // TEX_PAD_OFF
        {1, -1, 0, 320, 0, 85, 46},     // TEX_SOFT1_FRAME
        {1, 1, 0, 320, 46, 85, 46},     // TEX_SOFT2_FRAME
        {2, 0, 0, 106, 1, 10, 5},       // TEX_AM
        {2, 0, 0, 106, 7, 10, 5},       // TEX_PM
    };
    for (int digit = 0; digit <= pad::TEX_9 - pad::TEX_0; digit++) textures.Add({2, 0, 0, 2 + 10 * digit, 1, 8, 10});
    textures.Add({2, 0, 0, 102, 1, 3, 10});  // TEX_COLON
    // Five gauges to a row: the charging one is level 14, so it lies at x = 21 * 4 = 84, y = 15 +
    // 12 * 2 = 39.
    for (int level = 0; level <= pad::TEX_BATTERY_CHARGE - pad::TEX_BATTERY0; level++) {
        textures.Add({2, 0, 0, 21 * (level % 5), 15 + 12 * (level / 5), 21, 11});
    }
    // Each off key stands where the key at rest does in TEX_BG_SHOW, from where its button is placed.
    textures.Add({0, 29, 12, 2, 258, 48, 40});    // TEX_UP_H
    // The down button is placed at (107, 106), so this lands at (136, 109) of the background.
    textures.Add({0, 29, 3, 52, 258, 48, 40});    // TEX_DOWN_H
    textures.Add({0, 10, 31, 102, 258, 40, 46});  // TEX_LEFT_H
    textures.Add({0, 4, 31, 144, 258, 40, 46});   // TEX_RIGHT_H
    textures.Add({0, 14, 14, 186, 258, 50, 50});  // TEX_SELECT_H
    return textures;
}

}  // namespace

GamePad::GamePad()
    : images_({{u"keypad01.png", 512}, {u"keypad02.png", 512}, {u"battery.png", 128}}, ListTextures()),
      narrowArrows_(MorvoPlugin::GetReleaseNumber().starts_with(u'3')) {
    font_.SetSize(FONT_SIZE);
}

GamePad& GamePad::GetInstance() {
    Ptr<GamePad>& instance = SingleInstance<GamePad>();
    if (!instance) instance = new GamePad;
    return *instance;
}

// The slot is emptied before the delete, so it never holds a dangling pointer; a later GetInstance
// builds a new pad, which needs Load again.
void GamePad::Dispose() { delete std::exchange(SingleInstance<GamePad>(), nullptr).get(); }

// A key pad image of any other width has been cropped to its pictures.
void GamePad::Load(JarInflater& jar) {
    constexpr FixedArray UNCROPPED_WIDTHS{384, 512, 576, 768};
    TextureSheet& sheet = GetInstance().images_;
    sheet.Load(jar);
    if (!sheet.GetImage(0) || UNCROPPED_WIDTHS.Contains(sheet.GetImage(0)->GetWidth())) return;
    // The cropped widths are the right edges of the outermost pictures: 432 + 52 = 484 here and
    // 320 + 85 = 405 for the second image. Moving those pictures means changing these numbers.
    sheet.SetAuthoredWidth(0, 484);
    sheet.SetAuthoredWidth(1, 405);
}

void GamePad::SetLayoutMode(int mode) {
    layoutMode_ = mode;
    SurfaceManager::instance_->SetLayoutMode(mode == 1);
    // NaN equals nothing, itself included, so a reader of the ratio cannot find it with ==. Other
    // modes leave the ratio as it was.
    if (mode == 0) IApplication::GetInstance().SetScaleRatio(std::numeric_limits<float>::quiet_NaN());
}

// Zero means that the keys keep their full size. A game 180 wider than both key columns gives
// 0.75; one 228 wider gives 0.95, which is not below 0.9, and so 0.
float GamePad::GetSideViewRatio() const {
    const float ratio = (GameView::GetInstance().GetGameWidth() - 2 * SOFT_W) / 240.0f;
    return IsOverlapStyle() && ratio < 0.9f ? ratio : 0;
}

int GamePad::GetSideSize() const { return IsSmallSideView() ? ToInt(GetSideViewRatio() * SOFT_W) : SOFT_W; }

// Needs a count of at least 1; an index past the end gets the last division. From 0 to 100 with
// spacing 2 and count 3, the width is 32 and index 1 spans 34 to 66, centred on 50.
GamePad::Division GamePad::GetDivisionArea(float left, float right, float spacing, int index, int count) {
    if (count == 1) return {left, right, (left + right) / 2};
    const float width = (right - left - (count - 1) * spacing) / count;
    const float offset = (width + spacing) * std::min(index, count - 1);
    // The 0.1 lifts an edge that float arithmetic leaves just short of a whole number, such as
    // 99.99999, past it before the conversion.
    const float start = left + ToInt(offset + 0.1f);
    const float end = left + ToInt(width + offset + 0.1f);
    return {start, end, (start + end) / 2};
}

void GamePad::DrawImage(Graphics& g, float x, float y, int imgId) const {
    DrawScaledImage(g, x, y, images_[imgId].w, images_[imgId].h, imgId);
}

// Scales the size but not the picture's offset, nor x and y, which the caller has to scale.
void GamePad::DrawImage(Graphics& g, float x, float y, int imgId, float scale) const {
    DrawScaledImage(g, x, y, images_[imgId].w * scale, images_[imgId].h * scale, imgId);
}

void GamePad::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) const {
    images_.Draw(g, imgId, {x + images_[imgId].x, y + images_[imgId].y, w, h});
}

// With full-size keys the ratio is 0 and the picture gets no size, so this suits the reduced keys
// alone.
void GamePad::DrawSoftLabelImage(Graphics& g, float x, float y, int imgId) const {
    const float ratio = GetSideViewRatio();
    DrawScaledImage(g, x, y, ToInt(ratio * images_[imgId].w), ToInt(ratio * images_[imgId].h), imgId);
}

}  // namespace quendrast
