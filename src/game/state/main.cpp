/*
 * Starts the game, runs its form stack once a frame and clears everything away at the end.
 * OnCreate() makes the boot form current; OnUpdate() then executes the stack, moves the jingle
 * along and passes a frame rate to the engine, while OnDraw() paints. An exception from the update
 * closes the forms after a dialog, and the application ends if that leaves the stack empty. The
 * forms and the game's data live in singletons and statics, which is why ReleaseGame() has to
 * clear them one by one.
 */
#include "game/state/main.h"

#include "core/log.h"
#include "core/text/string_util.h"
#include "game/application.h"
#include "game/data/programmes/rokehan_data.h"
#include "game/data/programmes/youbou_data.h"
#include "game/online/account/login_form.h"
#include "game/online/account/ranking_form.h"
#include "game/online/connect_form.h"
#include "game/online/install/install_form.h"
#include "game/online/install/install_manager.h"
#include "game/online/migration/migration.h"
#include "game/online/morvo_service.h"
#include "game/online/my_lineup.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/screens/surfaces/surface_manager.h"
#include "game/screens/title/language_form.h"
#include "game/screens/title/sp_form.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/state/game_analytics_tracker.h"
#include "game/state/my_config.h"
#include "game/ui/form_manager.h"
#include "host/engine.h"
#include "host/host.h"
#include "platform/app_plugin.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/sound/sound_player.h"
#include "storage/jar_inflater.h"
#include "storage/record_store.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr int SCREEN_WIDTH = 240;
constexpr int SCREEN_HEIGHT = 280;

constexpr int FPS_NORMAL = 20;
constexpr int FPS_UNLIMITED = 120;
constexpr int FPS_FAST = 400;
constexpr int FPS_SLOW = 2;

// Row n of the result is line n of the file, cut at its tabs: A, a tab and B become a row of the
// two cells A and B.
Language::Rows SplitIntoCells(const Array<String>& lines) {
    Language::Rows rows;
    for (const String& line : lines) rows.Add(StringUtil::Split(line, u"\t", false, false, false));
    return rows;
}

// Without these tables the game still runs, untranslated.
void LoadTranslations() {
    try {
        const JarInflater archive(RecordStore::ReadRecord(RS_RESOURCE, RSRES_XLS));
        // Either table may be missing without the other. The labels are set before the texts are
        // tried, so a failure in text.txt leaves them in place.
        if (const auto lines = StringUtil::LoadStringArray(archive, u"softkey.txt")) {
            Language::SetSoftLabelTable(SplitIntoCells(*lines));
        }
        if (auto lines = StringUtil::LoadStringArray(archive, u"text.txt")) {
            // An entry is a single line of the file, so a break inside a text is spelled there as
            // a backslash and an n. It becomes a real one only now that the lines have been
            // separated.
            for (String& line : *lines) line = StringUtil::Replace(line, u"\\n", u"\n");
            Language::SetTextTable(SplitIntoCells(*lines));
        }
    } catch (const std::exception& e) {
        Log::Info(e);
        Faults::Note(e);
    }
}

// With Config::DEBUG off, a held asterisk still gives 2 frames a second if DEBUG_SLOW is set, and
// everything else ends at 20. With it on, DEBUG_FAST and a held 4 give 400 even where
// Config::FPS_UNLIMITED would give 120.
int ChooseFrameRate() {
    Canvas& canvas = Canvas::GetInstance();
    if (Config::DEBUG_SLOW && canvas.CheckKeyState(KEY_ASTERISK)) return FPS_SLOW;
    if (Config::DEBUG && Config::DEBUG_FAST && canvas.CheckKeyState(KEY_4)) return FPS_FAST;
    return Config::DEBUG && Config::FPS_UNLIMITED ? FPS_UNLIMITED : FPS_NORMAL;
}

String ListOpenForms(const FormManager& forms) {
    String list;
    for (int i = 0; i < forms.GetFormsNum(); i++) list += forms.GetForm(i)->ToString() + u"\n";
    return list;
}

void ReportMissingPermission(const NotPermitException& error, FormManager& forms) {
    const String text = Language::LT(u"起動できません。") + u"<br>" + Language::LT(error.GetDisplayMessage());
    Dialog(Dialog::DIALOG_INFO, Language::LT(u"確認"), text).Show();
    // Nothing is pushed after this, so OnUpdate() goes on to terminate the application.
    forms.RemoveAllForms();
}

// Closes every form. A player who is holding "#" gets the support screen, from which the error can be sent in.
void ReportError(const std::exception& error, FormManager& forms) {
    Log::Info(error);
    Faults::Note(error);
    AppData& game = AppData::GetInstance();
    // The open forms have to be listed before RemoveAllForms() empties the stack.
    if (game.save_) game.AddErrorLog(FullTextOf(error) + u":" + ListOpenForms(forms));

    // The frame's keys, read before the dialog: closing it makes the canvas forget them.
    const bool wantsSupport = (Canvas::GetInstance().GetKeypadState() & KEY_POUND) != 0;
    String text = Language::LT(u"エラーが発生しました。");
    if (Config::DEBUG) text += u"\n" + FullTextOf(error);
    Dialog(Dialog::DIALOG_INFO, Language::LT(u"ｴﾗｰ"), text).Show();

    forms.RemoveAllForms();
    // With a form back on the stack OnUpdate() does not terminate, and the support screen runs
    // from the next frame.
    if (wantsSupport) forms.Push(MakeRef<SpForm>(error));
}

}  // namespace

std::shared_ptr<host::Application> CreateApplication() { return std::make_shared<Main>(); }

// All of this is static state, which would otherwise outlive the game and show up in the next one
// begun in the same process.
void ReleaseGame() {
    // The forms first: they refer to the game's data and draw on its surfaces.
    FormManager::Dispose();
    SurfaceManager::Dispose();
    ConnectForm::Dispose();
    InstallManager::Dispose();
    MyLineup::Dispose();
    MyMigration::Dispose();
    MorvoService::Dispose();
    LanguageForm::Dispose();
    LoginForm::Dispose();
    RankingForm::Dispose();
    // SetJingle(nullptr) would not do here, as it reads the system save and sets the volume.
    Main::ForgetJingle();
    // What the screens keep for all games, as before the first.
    GameForm::VIEW_W = GameForm::VIEW_W_FIRST;
    GameForm::VIEW_H = GameForm::VIEW_H_FIRST;
    Bangumi::drawFrame_ = 0;
    GamePad::versionVisible_ = true;
    InstallForm::close_ = false;
    // The last scouting's and the last request's effects; the request's record goes with the tables.
    RokehanData::PRE_VALUE = RokehanData::AFT_VALUE = RokehanData::ADD_VALUE = RokehanData::EFFECT_WAIT = 0;
    RokehanData::EFFECT_FRAME.Clear();
    YoubouData::FRAME = YoubouData::EFFECT_INDEX = 0;
    YoubouData::EFFECT.Clear();
    YoubouData::EFFECT_TEXT.Clear();
    YoubouData::EFF_DATA = nullptr;
    YoubouData::tmpgauge_.Clear();
    AppData::Dispose();
}

// Registering from the constructor lets GetInstance() find the object as soon as
// CreateApplication() has returned.
Main::Main() { IApplication::Init(*this); }

// The cast is to a reference, so an application of another type throws std::bad_cast instead of
// yielding null.
Main& Main::GetInstance() { return dynamic_cast<Main&>(IApplication::GetInstance()); }

Config::Overrides Main::GetConfig() const { return MyConfig::GetOverrides(); }

Ptr<ScreenStack> Main::GetFormManager() { return &FormManager::GetInstance(); }

void Main::OnCreate() {
    AppPlugin::Init(Language::Get(), Config::PRINT);
    SetViewport(SCREEN_WIDTH, SCREEN_HEIGHT);
    AppData& game = AppData::GetInstance();
    Canvas::GetInstance().SetBackground(Rgb(0, 0, 0));
    Canvas::GetInstance().SetDisplayCurrent(*this);
    FormManager::GetInstance().ChangeCurrentForm(game.frmBoot_, false);
    LoadTranslations();
}

void Main::OnSuspend() { GameAnalyticsTracker::DispatchPageView(); }

// A game is in play while the studio is on the stack, under whatever windows are open over it. The boot, the title
// and the title's screens have nothing to lose, as no game is being played there.
bool Main::HasPlayAtStake() {
    const Ref<GameForm>& studio = AppData::GetInstance().frmGame_;
    // Index 0 is a valid place on the stack, so only a negative result means that the studio is
    // not there.
    return studio && FormManager::GetInstance().GetFormIndex(studio.get()) >= 0;
}

std::optional<String> Main::DescribeUnsavedPlay() { return AppData::GetInstance().DescribeUnsavedPlay(); }

void Main::OnUpdate() {
    FormManager& forms = FormManager::GetInstance();
    forms.SetTargetFps(FPS_NORMAL);
    try {
        forms.Execute();
        UpdateJingle();
        forms.SetTargetFps(ChooseFrameRate());
        host::Get().GetEngine().SetTargetFrameRate(forms.GetTargetFps());
        // A frame without an exception ends here, so the check for an empty stack below is reached
        // only after an error.
        return;
    } catch (const NotPermitException& e) {
        ReportMissingPermission(e, forms);
    } catch (const std::exception& e) {
        ReportError(e, forms);
    }
    if (forms.GetFormsNum() == 0) Terminate();
}

// A drawing error is logged and noted but closes nothing, unlike one from OnUpdate().
void Main::OnDraw() {
    try {
        FormManager::GetInstance().OnDraw();
    } catch (const std::exception& e) {
        Log::Info(e);
        Faults::Note(e);
    }
}

void Main::OnDestroy() { AppPlugin::Finish(); }

void Main::SetJingle(Ref<SoundBase> sound, int wait) {
    jingle_ = std::move(sound);
    jingleWait_ = wait;
    // The player's level is read only when the jingle goes, so a change made while it was playing
    // takes effect then.
    const int level = jingle_ ? 0 : AppData::GetInstance().sysSave_->ints[SYSSAVEI_BGM_LEVEL];
    SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_BGM, level * VOLUME_PER_LEVEL);
}

void Main::UpdateJingle() {
    if (!jingle_) return;
    const int state = jingle_->GetState();
    if (state != SoundBase::PAUSED && state != SoundBase::NO_DATA) return;
    // The wait counts down only while the sound is stopped. With a wait of 20, the first 20 such
    // frames take it from 20 to 0 and the 21st brings the music back; a wait of 0 does so on the
    // first.
    if (jingleWait_-- <= 0) SetJingle(nullptr, JINGLE_WAIT);
}

}  // namespace quendrast
