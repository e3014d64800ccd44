#include "game/screens/boot/boot_form.h"

#include "core/config.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "game/screens/boot/packaged_files.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/title/sp_form.h"
#include "game/screens/title/title_form.h"
#include "game/state/app_data.h"
#include "game/state/my_config.h"
#include "game/state/save/save_box.h"
#include "game/state/save/write_failure.h"
#include "game/ui/form_manager.h"
#include "graphics/device.h"
#include "graphics/image_atlas_manager.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "host/engine.h"
#include "host/graphics_device.h"
#include "host/host.h"
#include "host/input.h"
#include "platform/services/trophy.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "shell/input/kinput.h"
#include "storage/file_names.h"
#include "storage/player_prefs.h"
#include "storage/record_store.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr int SYSTEM_RECORD_CAPACITY = 4096;
constexpr int GAME_RECORD_CAPACITY = 100'352;
constexpr int PAUSE_MS = 50;
// While the logo shows, the pause makes the textures of the pictures that the worker has decoded by then, this long at
// a time between the loader's tasks, so that the title's first frame need not make them.
constexpr int TEXTURE_SLICE_MS = 1;

// The software renderer builds the code for each new combination of program, blending and kind of texture at its
// first draw, some 40 to 90 ms each while its shader cache is empty, as on a player's first start. The title's first
// frame meets two that the boot's frames do not: plain fills, and pictures whose sides are powers of two, as the atlas
// page's. While the logo waits, each is drawn once, one a frame, into a small target that nobody sees.
enum TitleDrawingState { TITLE_FILLS, TITLE_ATLAS_PICTURES, TITLE_DRAWING_STATES };
constexpr int STATE_TARGET_SIDE = 2;  // a power of two

constexpr int COLOR_PROGRESS_TEXT = Rgb(55, 47, 130);
constexpr int GAUGE_UNITS = 50;
constexpr int SEGMENT_UNITS = 10;  // a unit is a pixel
constexpr int SEGMENT_PITCH = 16;

// Pictures with Japanese lettering, which other languages take from their own folders.
const Array<String> LETTERED_PICTURES = {u"get.png",        u"grade.png",    u"level.png",          u"level2.png",
                                         u"level3.png",     u"level4.png",   u"levelup.png",        u"max.png",
                                         u"new.png",        u"saveload.png", u"str_shinkiroku.png", u"up_down.png",
                                         u"str_rankup.png", u"calender.png"};

void LoadAtlas(int page) {
    const String name = Concat(u"atlas/ImageAtlas", page);
    const Ref<Image> image = Image::LoadInBackground(ReadPackagedFile(name + u".png"));
    const String hint = JString::New(ReadPackagedFile(name + u".txt"));
    ImageAtlasManager::GetInstance().LoadImageAtlas(page, image, hint,
                                                    MyFormBase::Jp() ? Array<String>() : LETTERED_PICTURES);
}

// Also completes a store whose first run was cut off. Records are added in turn, each at a name where nothing stands:
// what stands in a record's place without being a file that it counts (a link that leads nowhere, a folder, a device, a
// pipe or a socket) is the player's, and is left as it is, with the records after it. A missing record reads as empty
// all the same.
void AddMissingRecords() {
    RecordStore store = RecordStore::OpenRecordStore(RS_SYSTEM);
    for (int record = store.GetNumRecords(); record <= RSSYS_AUTO2; record = store.GetNumRecords()) {
        if (Storage::IsTaken(Storage::MEDIA_RECORDSTORE, RecordStore::GetFileName(RS_SYSTEM, record))) return;
        store.AddRecord(record == RSSYS_SYSSAVE ? SYSTEM_RECORD_CAPACITY : GAME_RECORD_CAPACITY);
    }
}

// Kept beside the new one, as "0000_damaged" (or "0000_damaged_2" and on, where one is kept already), for the support
// desk: high scores and the carry-over may still be got out of it, and the name reads as no record. It is renamed, not
// read, as a damaged file may be of any length. A record that is missing leaves nothing to keep.
void KeepDamagedSystemRecord() {
    const String name = RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE);
    if (!Storage::Exists(Storage::MEDIA_RECORDSTORE, name)) return;
    const String kept =
        DamagedFileName(name, [](const String& taken) { return Storage::IsTaken(Storage::MEDIA_RECORDSTORE, taken); });
    Storage::Rename(Storage::MEDIA_RECORDSTORE, name, kept);
}

// A debug build may bring a game along for the first slot.
void InstallTestSave() {
    try {
        const Bytes payload = ReadPackagedFile(u"save.bin");
        RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, payload);
        SaveBox::OfRecord(RSSYS_SAVE1).Summarise(*SaveBox::Parse(payload));
        AppData::GetInstance().SaveSystem();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

// Answers whether the summary changed. An empty record keeps the summary that it had, as does one that is damaged or
// cannot be read; where it had none, as after the system record was made anew, it is listed as a game that cannot be
// shown, rather than as a free slot that a new game would take without a word.
bool RebuildSummary(SaveBox box) {
    const int date = box.GetDate();
    const String name = box.GetName();
    const std::int64_t money = box.GetMoney();
    try {
        const Bytes payload = RecordStore::ReadRecord(RS_SYSTEM, box.GetRecord());
        if (payload.IsEmpty() && box.IsUnknownGame()) box.ClearSummary();  // what could not be read is gone
        if (!payload.IsEmpty()) box.Summarise(*SaveBox::Parse(payload));
    } catch (const std::exception& e) {
        Log::Info(e);
        if (!box.HasGame()) box.MarkUnknownGame();
    }
    return box.GetDate() != date || box.GetName() != name || box.GetMoney() != money;
}

// A game may have been stored without its summary, when the game was stopped between the two writes, so each summary
// is checked against its record.
void RebuildSummaries() {
    bool rebuilt = false;
    for (const SaveBox box : SAVE_BOXES) rebuilt |= RebuildSummary(box);
    if (!rebuilt) return;
    try {
        AppData::GetInstance().SaveSystem();
    } catch (const std::exception& e) {
        Log::Info(e);  // the title shows the rebuilt summaries all the same
    }
}

String ExplainUnkeptPreferences(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        if (const std::optional<String> reason = ExplainSaveFailure(e))
            return Language::LT(u"環境設定を保存できません。<br><0>", *reason);
    }
    return Language::LT(u"環境設定を保存できません。");
}

// Closing a window makes the canvas forget the keys that are held, so the keyboard itself is asked too.
bool IsPoundHeld() {
    return (Canvas::GetInstance().GetKeypadState() & KEY_POUND) != 0 || KInput::GetKey(host::key::HASH) ||
           KInput::GetKey(host::key::KEYPAD_DIVIDE);
}

// Leaves the processor to the loader, and meanwhile makes the textures and sounds that it asks for, until `millis`
// have passed or `over` holds.
void PauseUntil(const std::function<bool()>& over, int millis, bool makeDecodedTextures = false) {
    const auto done = [&] {
        if (over()) return true;
        if (makeDecodedTextures) Image::MakeDecodedTextures(TEXTURE_SLICE_MS);
        return false;
    };
    IApplication::Wait(done, 1, std::max(millis - 1, 1));
}

void Pause() {
    PauseUntil([] { return false; }, PAUSE_MS);
}

}  // namespace

BootForm::BootForm() : MyFormBase(FORMID_BOOT) {}

String BootForm::ToString() const { return Concat(u"BootForm:", state_.load()); }

bool BootForm::Init() {
    MyFormBase::Init();
    if (MyConfig::LOAD_ATLAS) LoadAtlas(0);
    dialog_ = nullptr;  // each boot that fails opens its own message
    try {
        OpenSaves();
    } catch (const std::exception& e) {
        // Without its records the game could keep nothing, so it ends, saying why.
        Log::Info(e);
        Faults::Note(e);
        e_ = std::current_exception();
        error_ = ExplainStorageFailure(e).value_or(
            LT(u"データを保存できません。<br>ディスクがいっぱいか、書き込みできない可能性があります。"));
        ChangeState(STATE_ERROR);
        return true;
    }
    // The preferences were read as the game started; they hold the chosen language, which is now the device's.
    if (PlayerPrefs::TakeDamageFound()) {
        notices_.Add(LT(u"環境設定が壊れていたため<br>初期化しました。<br>言語はタイトルで選べます。"));
    }
    // Preferences that cannot be written, as the language chosen before the game restarted for it, last this run.
    PlayerPrefs::Save();
    if (const std::exception_ptr failure = PlayerPrefs::TakeSaveFailure())
        notices_.Add(ExplainUnkeptPreferences(failure));
    Init2();
    return true;
}

// A damaged system record costs the settings, never a saved game: the summaries are rebuilt from the slots. As a new
// store is never left with an empty system record, an empty one is damaged too; one that is missing beside the slots
// held nothing that they need, and is made anew without a word. What the file system refuses (a record that cannot be
// read, a link that leads nowhere) is no damage of the record's: it ends the start, saying where and why, and every
// file stays as it was.
void BootForm::OpenSaves() {
    try {
        const RecordStore store = RecordStore::OpenRecordStore(RS_SYSTEM);
        if (store.GetNumRecords() > 0 && !store.ExistRecord(RSSYS_SYSSAVE)) return InitApp();
        if (apdat_->LoadSystem()) {
            AddMissingRecords();
            return;
        }
    } catch (const IOException& e) {
        if (IsFileSystemFault(e)) throw;
        Log::Info(e);
        KeepDamagedSystemRecord();
        notices_.Add(LT(u"設定と記録が壊れていたため<br>初期化しました。<br>セーブは無事です。"));
    }
    InitApp();
}

// The system record is written before the slots are added, so that a first run cut off at any point leaves either no
// record or a whole system record, which the next start completes with the slots.
void BootForm::InitApp() {
    const bool firstRun = RecordStore::OpenRecordStore(RS_SYSTEM).GetNumRecords() == 0;
    RecordStore::CreateRecordStore();
    apdat_->InitSystemSaveData();
    apdat_->SaveSystem();
    AddMissingRecords();
    if (Config::DEBUG && firstRun) InstallTestSave();
}

void BootForm::Init2() {
    RebuildSummaries();
    canvas_->SetKeyRepeatInterval(10);
    canvas_->SetKeyDoubleInterval(4);
    // The soft keys are labelled with the Japanese words, which the pad translates only as it draws them.
    canvas_->RegistBackSoftLabel(LT(u"完了"));
    canvas_->RegistBackSoftLabel(u"完了");
    Graphics::SetAutoTextLayout(true);
    Graphics::SetOutlineWidth(0.5f);

    resLoad_ = MakeRef<ResourceManager>();
    resLoad_->Load(ReadPackagedFile(u"load.dat"));
    loop_ = bowWait_ = 0;
    skipLogo_ = false;
    error_.clear();
    dialog_ = nullptr;
    ChangeState(STATE_BOOT);
    th_ = JThread(Ref<JRunnable>(Self<BootForm>()));
    th_.Start();

    app_->SetOrientation(apdat_->sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION]);
    IApplication::SetScreenLimit(true);
    Trophy::StartAchievementSystem({u"MORVOKUN", u"ENDING", u"GRANDPRIX", u"REVIEW", u"RANKING", u"PROGRAM"});
}

void BootForm::ChangeState(int state) {
    IApplication::RunOnUiThread([&] {
        SetSoftLabel(SOFT_NONE, SOFT_NONE);
        frame_ = 0;
        state_ = state;
    });
}

bool BootForm::Update() {
    MyFormBase::Update();
    if (canvas_->CheckKeyPulse(KEY_1)) Config::SHOW_DEBUG = !Config::SHOW_DEBUG;
    if (bowWait_ > 0 && canvas_->CheckKeyPulse(KEY_SELECT)) skipLogo_ = true;
    frame_ = (frame_ + 1) % (4 * WAIT);

    if (state_ == STATE_ERROR) {
        UpdateError();
        return true;
    }
    // A loader that finishes during the pause is handed over in the same update, a frame sooner.
    if (state_ != STATE_FINISH) {
        PauseUntil([&] { return state_ == STATE_FINISH; }, PAUSE_MS, bowWait_ > 0);
        if (state_ != STATE_FINISH) return true;
    }
    if (ShowNotice()) return true;
    formMan_->ChangeCurrentForm(apdat_->frmTitle_, false);
    Pause();
    return true;
}

// The game ends once the message is closed, unless the player holds "#" to get to the support screen. Either way the
// process ends as one that failed.
void BootForm::UpdateError() {
    if (!dialog_) {
        host::Get().GetEngine().NoteFailure();
        if (apdat_->resCom_) {
            dialog_ = SubForm::MakeDialog(error_);
            Push(dialog_);
            return;
        }
        Dialog(Dialog::DIALOG_INFO, LT(u"ｴﾗｰ"), error_).Show();
    }
    const bool wantsSupport = IsPoundHeld();
    formMan_->RemoveAllForms();
    if (!wantsSupport) return;
    try {
        std::rethrow_exception(e_);
    } catch (const std::exception& error) {
        formMan_->Push(MakeRef<SpForm>(error));
    }
}

// One at a time; the title follows once the player has read them all.
bool BootForm::ShowNotice() {
    if (notices_.IsEmpty()) return false;
    Push(SubForm::MakeDialog(notices_.Get(0)));
    notices_.RemoveElementAt(0);
    return true;
}

void BootForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (!resLoad_) return;
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    resLoad_->seb[RESLOAD_BG]->DrawRect(g, 0, 0, width, height, 0, Seb::WrapModes::Repeat, Seb::WrapModes::Repeat);
    if (state_ == STATE_LOAD) {
        const int dots = bowWait_ == 0 ? (frame_ - 1) / WAIT : 0;
        LoadBox(g, LT(u"ｱﾌﾟﾘ起動中") + String(dots, u'.'), loadCnt_, loadMax_, g.StringWidth(LT(u"ｱﾌﾟﾘ起動中...")));
    }
    resLoad_->DrawSeb(g, width / 2, height / 2 + 88, RESLOAD_COPY, 0);
    if (bowWait_ > 0) PrepareTitleDrawingState();
}

// The title draws with the device's usual blending and samples its atlas page by the nearest pixel, without repeat.
void BootForm::PrepareTitleDrawingState() {
    if (preparedTitleStates_ >= TITLE_DRAWING_STATES) return;
    host::GraphicsDevice& device = GetDevice();
    if (!stateTarget_) {
        stateTarget_ = device.CreateRenderTarget(STATE_TARGET_SIDE, STATE_TARGET_SIDE, host::TextureFormat::Argb32,
                                                 host::TextureFilter::Point);
        statePicture_ = device.CreateTexture(STATE_TARGET_SIDE, STATE_TARGET_SIDE, host::TextureFormat::Argb32,
                                             host::TextureFilter::Point);
    }
    constexpr host::Color WHITE{1, 1, 1, 1};
    constexpr auto SIDE = static_cast<float>(STATE_TARGET_SIDE);
    const host::Vertex quad[] = {
        {0, 0, 0, 0, 0, WHITE}, {SIDE, 0, 0, 1, 0, WHITE}, {SIDE, SIDE, 0, 1, 1, WHITE}, {0, SIDE, 0, 0, 1, WHITE}};
    const host::TargetScope unseen(device, stateTarget_);
    const bool textured = preparedTitleStates_ == TITLE_ATLAS_PICTURES;
    device.Draw(
        {.primitive = host::Primitive::Quads, .vertices = quad, .texture = textured ? statePicture_.get() : nullptr});
    preparedTitleStates_++;
}

// The text stands as if it were `strmaxwidth` wide, so that it keeps still while its dots come and go.
void BootForm::LoadBox(Graphics& g, const String& str, int cnt, int num, int strmaxwidth) {
    const int centreX = view_->GetGameWidth() / 2;
    const int centreY = view_->GetGameHeight() / 2;
    g.SetSharpnessEnable(true, 1, 48, 48);
    const ScopeExit plain([&] { g.SetSharpnessEnable(false); });

    loop_ = (loop_ + 1) % std::numeric_limits<int>::max();
    resLoad_->DrawSebAnchor(g, centreX, centreY, RESLOAD_LOAD, loop_,
                            Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    g.DrawString(str, centreX - strmaxwidth / 2, centreY + 33, Graphics::ANCHOR_MIDDLE, COLOR_PROGRESS_TEXT);

    Seb& gauge = *resLoad_->seb[RESLOAD_GAUGE];
    const Rect bounds = gauge.GetBRect(0);
    const int left = centreX - bounds.Width / 2;
    const int top = centreY + 46;
    gauge.Draw(g, left, top, 0, 0);
    const int units = DivOrZero(cnt * GAUGE_UNITS, num);
    for (int segment = 0; segment * SEGMENT_UNITS < units && segment + 1 < gauge.GetLayersNum(); segment++) {
        const int x = left + segment * SEGMENT_PITCH;
        const int filled = units - segment * SEGMENT_UNITS;
        std::optional<ClipScope> partial;
        if (filled < SEGMENT_UNITS) partial.emplace(g, x, top, filled, bounds.Height);
        gauge.Draw(g, x, top, 0, segment + 1);
    }
}

bool BootForm::Finish() {
    MyFormBase::Finish();
    th_ = {};
    if (resLoad_) resLoad_->Dispose();
    resLoad_ = nullptr;
    stateTarget_ = nullptr;
    statePicture_ = nullptr;
    return true;
}

}  // namespace quendrast
