// The touch values that mean the same on every screen: a key click and the settings.
#include "core/config.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/surfaces/touch_ids.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "game/ui/my_form_base.h"
#include "graphics/resource_manager.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/sound/sound_player.h"
#include "shell/touch/surface_manager_base.h"

namespace quendrast {
namespace {

// A type holds its kind in the upper 16 bits; the lower 16 are masked off before the switch.
constexpr int KIND_MASK = ~0xFFFF;
constexpr int FOLLOW_DEVICE = -1;

// An unknown kind is a mistake that only a build with logging reports.
void RejectKind(StringView operation, int kind) {
    if (Config::PRINT) throw ArgumentException(Concat(operation, u"() : not found value type (", kind, u")"));
}

// False if the level was set already.
bool ChangeVolume(int& setting, int port, int level) {
    // Level 0 also mutes the port. Volume and mute are both set before ReflectVolumeAndMute() is
    // called, once for the two.
    if (setting == level) return false;
    setting = level;
    SoundPlayer& player = SoundPlayer::GetInstance();
    player.SetVolume(port, level * VOLUME_PER_LEVEL);
    player.SetMute(port, level == 0);
    player.ReflectVolumeAndMute();
    return true;
}

void RedrawEverything(AppData& game) {
    game.frmGame_->ResetOffscreen();
    FormManager::GetInstance().DrawAllForms();
}

}  // namespace

int MyFormBase::GetTouchValue(int type, int /*index*/) {
    switch (const int kind = type & KIND_MASK) {
        // A key click has no state to read, so 0 stands for it.
        case TouchIds::VALUE_KEY: return 0;
        // Quality and speed are kept in save_, which must be there when they are read or set; the
        // volumes and the orientation are in sysSave_.
        case TouchIds::VALUE_QUALITY: return apdat_->save_->ints[SAVEI_QUALITY];
        case TouchIds::VALUE_GAMESPEED: return apdat_->save_->ints[SAVEI_GAME_SPEED];
        case TouchIds::VALUE_BGM_VOLUME: return apdat_->sysSave_->ints[SYSSAVEI_BGM_LEVEL];
        case TouchIds::VALUE_SE_VOLUME: return apdat_->sysSave_->ints[SYSSAVEI_SE_LEVEL];
        case TouchIds::VALUE_ORIENTATION: return apdat_->sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION];
        default: RejectKind(u"getTouchValue", kind); return 0;
    }
}

void MyFormBase::SetTouchValue(int type, int value) {
    switch (const int kind = type & KIND_MASK) {
        // value is the number of the key's bit: 5 clicks 32. The mask keeps the shift within the
        // 32 bits of an int, so 37 clicks 32 as well.
        case TouchIds::VALUE_KEY: canvas_->KeyClick(1 << (value & 31)); break;
        case TouchIds::VALUE_QUALITY:
            apdat_->save_->ints[SAVEI_QUALITY] = value;
            // The filter is switched before the redraw, so that everything is drawn again under
            // the new one.
            canvas_->SetLinearFilterEnable(value == QUALITY_HIGH);
            RedrawEverything(*apdat_);
            break;
        case TouchIds::VALUE_GAMESPEED: apdat_->save_->ints[SAVEI_GAME_SPEED] = value; break;
        case TouchIds::VALUE_BGM_VOLUME:
            ChangeVolume(apdat_->sysSave_->ints[SYSSAVEI_BGM_LEVEL], SoundPlayer::TYPE_BGM, value);
            break;
        case TouchIds::VALUE_SE_VOLUME:
            // The sound comes after the change and so plays at the new level, as a sample for the
            // player. Setting the same level again is silent.
            if (ChangeVolume(apdat_->sysSave_->ints[SYSSAVEI_SE_LEVEL], SoundPlayer::TYPE_SE, value)) {
                SoundPlayer::GetInstance().Play(SoundBase::Of(apdat_->resSound_->sound[RESSOUND_NYUKIN]));
            }
            break;
        case TouchIds::VALUE_ORIENTATION:
            apdat_->sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION] = value;
            // Only -1 is passed on as it is. For other values the app is given what its own
            // GetOrientation() returns, asked after the setting is stored.
            app_->SetOrientation(value == FOLLOW_DEVICE ? FOLLOW_DEVICE : app_->GetOrientation());
            RedrawEverything(*apdat_);
            if (const Ptr<SurfaceManagerBase> surfaces = canvas_->GetSurfaceManager()) {
                surfaces->CheckScreenRotation(true);
            }
            break;
        default: RejectKind(u"setTouchValue", kind);
    }
}

bool MyFormBase::OnTouchEvent(const TouchEvent&) { return true; }

}  // namespace quendrast
