#include "game/state/app_data.h"

#include "core/config.h"
#include "core/log.h"
#include "game/data/util.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/surfaces/surface_manager.h"
#include "game/screens/title/title_form.h"
#include "game/state/record_key.h"
#include "game/state/text_names.h"
#include "shell/iapplication.h"
#include "storage/asset_reader.h"
#include "storage/codecs.h"
#include "storage/record_store.h"
#include "storage/storage.h"
#include "text/language.h"

namespace quendrast {
namespace {

// The asset reader keeps a table of check values in a release build, but never compares anything with it.
constexpr int ASSET_CHECK_VALUES = 38;

// Without a record store the game still starts, so that the boot screen can tell the player what is wrong.
void OpenRecordStores() {
    try {
        if (!RecordStore::Setup()) RecordStore::CreateRecordStore();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

void SetUpStorage() {
    OpenRecordStores();
    RecordStore::SetResourceFiles(RSFILENAMESS[RS_RESOURCE]);
    Storage::Setup(Storage::ACCESS_PLATFORM, Storage::SHARE_APPLICATION, u"morvoline/" + Config::APPLI_NAME);
    Encrypter::SetEncryptionKey(MakeRecordKey());
    RecordStore::PreferencesToFile();
    AssetReader::SetSecurity(Array<std::int64_t>(Config::DEBUG ? 0 : ASSET_CHECK_VALUES), true);
}

}  // namespace

AppData::AppData() = default;
AppData::~AppData() = default;

namespace {

// Never destroyed at exit: its pictures and sounds would outlive the host that they belong to.
Ptr<AppData>& Instance() {
    static Ptr<AppData> instance;
    return instance;
}

}  // namespace

AppData& AppData::GetInstance() {
    Ptr<AppData>& instance = Instance();
    if (!instance) {
        instance = new AppData;
        instance->Init();
    }
    return *instance;
}

void AppData::Dispose() {
    WithdrawTextNames();
    delete std::exchange(Instance(), nullptr).get();
    // What the class keeps for all games, as before the first.
    GRADE_NAME[GRADE_SS] = u"SS";
    HIKITSUGI = false;
    currentSaveSlot_ = 0;
    drawCounter_ = 0;
    drawAuraCounter_ = 0;
    offBtmImage_ = nullptr;
    talks_.Clear();
    ForgetSRandomSeed();
    Util::ForgetRandomSeed();
}

void AppData::Init() {
    if (Language::GetLanguage() == Languages::English) GRADE_NAME[GRADE_SS] = u"S+";
    platform_ = IApplication::GetProperty(u"microedition.platform").value_or(u"");
    Config::Init(IApplication::GetProperty(u"MIDlet-Jar-URL"));
    SetUpStorage();
    SurfaceManager::Setup();
    frmBoot_ = MakeRef<BootForm>();
    frmTitle_ = MakeRef<TitleForm>();
    frmGame_ = MakeRef<GameForm>();
    RegisterTextNames();
}

}  // namespace quendrast
