/*
 * Paints a few small performance figures over the game. Init() stores the screen height, which
 * decides the layout: a strip of cells below the play area on a taller screen, otherwise a shorter
 * column inside it. Draw() hands one Point from cell to cell, and a cell shows its label during
 * the first draws and its number afterwards. Numbers use the digit sprites once these are loaded,
 * and the font until then.
 */
#include "game/ui/print_form.h"

#include "core/config.h"
#include "core/jsystem.h"
#include "game/state/app_data.h"
#include "game/ui/anchors.h"
#include "game/ui/form_manager.h"
#include "game/ui/gutil.h"
#include "graphics/resource_manager.h"
#include "shell/iapplication.h"

namespace quendrast {
namespace {

constexpr int PLAY_AREA = 240;
constexpr int STRIP_HEIGHT = 20;
constexpr int LABEL_DRAWS = 40;
constexpr int DIGIT_WIDTH = 7;
constexpr int LETTER_WIDTH = 6;
constexpr int SHEET = RESNUM_NUM8;

bool AreDigitsLoaded() {
    const Ref<ResourceManager>& bank = AppData::GetInstance().resNum_;
    return bank && bank->seb.HasIndex(SHEET) && bank->seb[SHEET];
}

// Works from right to left because only the right edge is fixed: 1234 gives 34, a dot, then 12.
// Below 100 just the two padded decimals appear, so 5 shows as 05.
void DrawHundredths(Graphics& g, std::int64_t value, int right, int y) {
    const String decimals = MyFormBase::Format(value % 100, 2, u'0');
    if (!AreDigitsLoaded()) {
        g.DrawString(decimals, right, y, anchors::MIDDLE_RIGHT);
        if (value >= 100) g.DrawString(Concat(value / 100, u"."), right - 2 * LETTER_WIDTH, y, anchors::MIDDLE_RIGHT);
        return;
    }
    const int dot = right - GUtil::DrawNumImage(g, SHEET, decimals, right - 1, y, 0, anchors::MIDDLE_RIGHT) - 4;
    if (value < 100) return;
    GUtil::FillRect(g, dot, y + 2, 2, 2, Rgb(64, 46, 64));
    GUtil::DrawNumImage(g, SHEET, value / 100, dot - 1, y, 0, anchors::MIDDLE_RIGHT);
}

}  // namespace

PrintForm::PrintForm() : MyFormBase(FORMID_PRINT) {}

bool PrintForm::Init() {
    // Has to run first, since app_ is null until it does.
    MyFormBase::Init();
    screenHeight_ = app_->GetHeight();
    mode_ = Mode::Figures;
    return true;
}

bool PrintForm::IsTall() const { return screenHeight_ > PLAY_AREA; }

void PrintForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    // Capped so that the counter can't overflow. It rises before the cells test it, so draws 1 to
    // 39 show labels and the 40th shows figures.
    loop_ = std::min(loop_ + 1, LABEL_DRAWS);
    // Read before the overlay draws, so its own digits can't raise the figure.
    const int images = Config::drawImageCount_;
    const bool stripOnly = mode_ == Mode::StripOnly;
    if (IsTall()) {
        GUtil::FillRect(g, 0, PLAY_AREA, PLAY_AREA, STRIP_HEIGHT, stripOnly ? Graphics::BLACK : Graphics::WHITE);
    }
    if (stripOnly) return;

    Point pos(2, IsTall() ? PLAY_AREA : 24);
    DrawInfo(g, formMan_->GetFps(), pos, 3 * DIGIT_WIDTH, Graphics::BLACK, false, u"FPS");
    if (IsTall()) {
        DrawInfo(g, JRuntime::GetRuntime().FreeMemory() / 1024, pos, 6 * DIGIT_WIDTH, Graphics::BLACK, false, u"HEAP");
        DrawInfo(g, images, pos, 4 * DIGIT_WIDTH, Graphics::BLUE, false, u"icnt");
    }
    DrawInfo(g, drawMSec_, pos, 3 * DIGIT_WIDTH, Graphics::AQUA, false, u"drw");
    DrawInfo(g, updateMSec_, pos, 3 * DIGIT_WIDTH, Graphics::GRAY, false, u"upd");
}

void PrintForm::DrawInfo(Graphics& g, std::int64_t value, Point& pos, int w, int color, bool percent,
                         const String& text) {
    if (IsTall()) g.DrawRect(pos.X - 1, pos.Y + 3, w + 1, 13, color);
    if (loop_ < LABEL_DRAWS || mode_ == Mode::Labels) {
        g.DrawString(text, pos.X + w / 2, pos.Y + 10, anchors::CENTERED, Graphics::BLACK);
    } else {
        DrawNum(g, value, pos.X, pos.Y + 10, w, percent);
    }
    if (IsTall()) {
        // From a start of 2, the five cells begin at x = 2, 28, 75, 108 and 134.
        pos.X += w + 5;
    } else {
        pos.Y += 12;
    }
}

void PrintForm::DrawNum(Graphics& g, std::int64_t value, int x, int y, int w, bool percent) {
    g.SetColor(Graphics::BLACK);
    if (percent) {
        DrawHundredths(g, value, x + w, y);
    } else if (AreDigitsLoaded()) {
        GUtil::DrawNumImage(g, SHEET, value, x + w - 1, y, 0, anchors::MIDDLE_RIGHT);
    } else {
        g.DrawString(value, x + w, y, anchors::MIDDLE_RIGHT);
    }
}

}  // namespace quendrast
