// The pad's clock, battery gauge and version text.

#include "core/config.h"
#include "core/jsystem.h"
#include "core/time/jcalendar.h"
#include "game/screens/surfaces/game_pad/tables.h"
#include "game/state/constants/display.h"
#include "game/state/constants/rules.h"
#include "game/ui/form_manager.h"
#include "graphics/graphics.h"
#include "graphics/scopes.h"
#include "shell/iapplication.h"
#include "text/language.h"

namespace quendrast {

using namespace pad;

namespace {

constexpr int MINUTE_MS = 60'000;
constexpr int COLOR_VERSION_OUTLINE = Rgb(44, 46, 91);

String GetVersionText() {
    const bool otherStore =
        Config::BUILD_TYPE == Config::BUILDTYPE_AMAZON && Config::APPLI_TYPE != Config::APPLITYPE_IPHONE;
    return Concat(u"ver ", Concat(APPLI_VERSION).insert(1, u"."), otherStore ? u"-k" : u"");
}

}  // namespace

// (x, y) is the right edge of the room that the clock shares with the battery; `scale` shrinks the clock towards it.
void GamePad::DrawWatch(Graphics& g, float x, float y, float scale) {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (now < watch_.rangeMin || now >= watch_.rangeMax) {
        const JCalendar calendar;
        const std::int64_t start = now - calendar.Get(JCalendar::SECOND) * 1000 - calendar.Get(JCalendar::MILLISECOND);
        watch_ = {calendar.Get(JCalendar::HOUR_OF_DAY), calendar.Get(JCalendar::MINUTE), start, start + MINUTE_MS};
    }

    const auto draw = [&](float left, float down, int id) {
        DrawImage(g, x + left * scale, y + down * scale, id, scale);
    };
    int hour = watch_.hour;
    if (Language::IsUSA()) {
        hour < 12 ? draw(-81, 0, TEX_AM) : draw(-81, 5, TEX_PM);
        hour %= 12;
    }
    if (hour > 9) draw(-70, 0, TEX_0 + hour / 10);
    draw(-61, 0, TEX_0 + hour % 10);
    draw(-52, 0, TEX_COLON);
    draw(-47, 0, TEX_0 + watch_.minute / 10);
    draw(-38, 0, TEX_0 + watch_.minute % 10);
}

void GamePad::DrawBattery(Graphics& g, float x, float y, float scale) const {
    const int level = std::clamp(IApplication::GetBattery(), 0, 100) * (TEX_BATTERY13 - TEX_BATTERY0) / 100;
    DrawImage(g, x, y, IApplication::IsBatteryCharging() ? TEX_BATTERY_CHARGE : TEX_BATTERY0 + level, scale);
}

void GamePad::DrawVersion(Graphics& g) const {
    if (!versionVisible_ || (Config::DEBUG && FormManager::GetInstance().capturing_)) return;
    g.SetColor(Graphics::WHITE);
    if (IsOverlapStyle()) {
        // The title's desks reach close to the screen's sides: in the corner, beside them or, beside the reduced keys,
        // under them, above the right key.
        constexpr float RIGHT_MARGIN = 4;
        constexpr float ABOVE_THE_KEY = 37;
        constexpr float ABOVE_THE_FRAME = 55;
        constexpr int VERSION_FONT_SIZE = 11;  // narrow enough to stand beside the last desk
        const FontScope small(g, VERSION_FONT_SIZE);
        const float y = ToUnits(height_) - (IsSmallSideView() ? ABOVE_THE_KEY : ABOVE_THE_FRAME);
        g.DrawStringBold(GetVersionText(), ToUnits(width_) - RIGHT_MARGIN, y, COLOR_VERSION_OUTLINE,
                         Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
    } else {
        g.DrawString(GetVersionText(), 277, 45, Graphics::ANCHOR_CENTER);
    }
}

}  // namespace quendrast
