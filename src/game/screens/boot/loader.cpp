// The boot form's thread, which fills AppData with the sprite banks, the sounds, the texts and the tables.

#include "core/config.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "game/data/records.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/packaged_files.h"
#include "game/state/app_data.h"
#include "game/state/my_config.h"
#include "game/state/record_store_resume.h"
#include "graphics/image_atlas_manager.h"
#include "graphics/resource_manager.h"
#include "shell/iapplication.h"
#include "shell/sound/sound_base.h"
#include "shell/sound/sound_player.h"
#include "storage/jar_inflater.h"
#include "storage/record_store.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace quendrast {
namespace {

constexpr int STEPS = 42;
constexpr int LOGO_WAITS = 10;
constexpr int LOGO_WAIT_MS = 50;
constexpr int PARAMETER_ICONS = 10;
constexpr int ATLAS_PAGE = 0;
constexpr int ATLAS_SIDE = 2048;
// Painted frames, a minute or two, after which a picture that the pack keeps encoded lets its texture go until it is
// drawn again. The office draws its floors into a layer that it renders anew every half minute or so, and a floor that
// it still shows should not be decoded again each time.
constexpr int IDLE_PICTURE_FRAMES = 3600;

struct Bank {
    Ref<ResourceManager> AppData::*field;
    int record;
};

constexpr FixedArray<Bank, 11> BANKS{{
    {&AppData::resUif_, RSRES_UIF},
    {&AppData::resCom_, RSRES_COM},
    {&AppData::resNum_, RSRES_NUM},
    {&AppData::resBody_, RSRES_BODY},
    {&AppData::resHead_, RSRES_HEAD},
    {&AppData::resEvent_, RSRES_EVENT},
    {&AppData::resSound_, RSRES_SOUND},
    {&AppData::resTitle_, RSRES_TITLE},
    {&AppData::resGame_, RSRES_GAME},
    {&AppData::resFloor_, RSRES_FLOOR},
    {&AppData::resChip_, RSRES_CHIP},
}};

// Setting a loop reaches the sound's track, which lives on the UI thread, so all of them go over in one task.
void LoadSounds(ResourceManager& bank) {
    bank.Load(RSFILENAMESS[RS_RESOURCE][RSRES_SOUND]);
    IApplication::RunOnUiThread([&] {
        for (int id = 0; id < bank.sound.Size(); id++) {
            const Ref<SoundBase> sound = SoundBase::Of(bank.sound[id]);
            if (!sound) continue;
            sound->SetSoundType(BGM.Contains(id) ? SoundPlayer::TYPE_BGM : SoundPlayer::TYPE_SE);
            if (BGM.Contains(id)) sound->SetLoop(SoundPlayer::LOOP_INFINITY);
        }
    });
}

// The pictures that the pack keeps encoded (the floors and the event pictures, large and seldom shown together) are
// decoded when they are first drawn, and hold their texture only while they are in use.
void LetIdlePicturesGo(ResourceManager& bank) {
    for (const Ref<Image>& image : bank.img) {
        if (image && image->useBin_) image->SetExpiration(true, IDLE_PICTURE_FRAMES);
    }
}

// AppData gets a bank only once it is whole, so that an error window never draws from half of one. Its pictures are
// decoded on a worker, so what is left to do fits in one task of the UI thread, which makes the engine objects.
void MakeBank(Ref<ResourceManager>& field, int record, const Bytes& stored) {
    if (const Ref<ResourceManager> previous = std::exchange(field, nullptr)) previous->Dispose();
    const auto bank = MakeRef<ResourceManager>();
    if (record == RSRES_TITLE) bank->SetRecordNameBits(0);
    record == RSRES_SOUND ? LoadSounds(*bank) : bank->Load(stored);
    LetIdlePicturesGo(*bank);
    field = bank;
}

// Reads the data archive, and counts each file as a step.
class DataReader {
public:
    DataReader(const Bytes& archive, std::atomic<int>& steps) : archive_(archive), steps_(steps) {}

    String ReadText(const String& name) {
        String text = JString::New(ReadEntry(archive_, name));
        steps_++;
        return text;
    }

    Array<String> ReadRecords(const String& name) { return StringUtil::Split(ReadText(name), u"|"); }

    template <class Record>
    void Read(const String& name, RecordTable<Record>& table, bool counted = true) {
        const auto lines = StringUtil::LoadStringArray(archive_, name);
        if (!lines) throw IOException(u"The pack lacks " + name);
        table.Load(*lines);
        if (counted) steps_++;
    }

private:
    const JarInflater archive_;
    std::atomic<int>& steps_;
};

void LoadNews(AppData& game, const Array<String>& records) {
    game.newsTypes_.Clear();
    game.newsTitles_.Clear();
    game.newsTexts_.Clear();
    for (const String& record : records) {
        const Array<String> cells = StringUtil::Split(record, u"\t");
        game.newsTypes_.Add(JInteger::ParseInt(cells[0]));
        game.newsTitles_.Add(cells[1]);
        game.newsTexts_.Add(cells[2]);
    }
}

void LoadTexts(AppData& game, DataReader& data) {
    game.manualTexts_ = data.ReadRecords(u"manual.txt");
    AppData::talks_ = data.ReadRecords(u"talk.txt");
    LoadNews(game, data.ReadRecords(u"news.txt"));
    data.Read(u"events.txt", game.eventData_);
    game.eventMsgs_ = data.ReadRecords(u"evtmsgs.txt");
    EventData::LoadStringTable(data.ReadText(u"strtbl.txt"));
}

void LoadTables(AppData& game, DataReader& data) {
    data.Read(u"charas.txt", game.characters_, false);
    data.Read(u"items.txt", game.itemData_);
    data.Read(u"recruits.txt", game.recruitData_);
    data.Read(u"jobs.txt", game.jobData_);
    data.Read(u"articles.txt", game.articleData_);
    data.Read(u"awards.txt", game.awardData_);
    data.Read(u"areas.txt", game.areaData_);
    data.Read(u"genru.txt", game.genruData_);
    data.Read(u"theme.txt", game.themeData_);
    data.Read(u"publicities.txt", game.publicityData_);
    data.Read(u"trainings.txt", game.trainingData_);
    data.Read(u"chips.txt", game.chipModels_);
    data.Read(u"map.txt", game.mapData_);
    data.Read(u"visit_anime.txt", game.visitAnimeData_);
    data.Read(u"scommand_common.txt", game.scommandData_);
    data.Read(u"skill.txt", game.skillData_);
    data.Read(u"setdata.txt", game.setData_);
    data.Read(u"youbou.txt", game.youbouData_);
    data.Read(u"rankup.txt", game.rankupData_);
    data.Read(u"rokehan.txt", game.rokehanData_);
    data.Read(u"yuudou.txt", game.yuudouData_);
    data.Read(u"zisseki.txt", game.zissekiData_);
    data.Read(u"hikitsugi.txt", game.hikitsugiData_);
    data.Read(u"zimusyo.txt", game.zimusyoData_);
}

Array<Ref<Image>> ListAtlasImages(const AppData& game) {
    Array<Ref<Image>> images;
    for (const auto& bank :
         {game.resCom_, game.resGame_, game.resUif_, game.resChip_, game.resBody_, game.resHead_, game.resNum_}) {
        for (const Ref<Image>& image : bank->img) {
            if (image && !images.Contains(image)) images.Add(image);
        }
    }
    return images;
}

// A full or read-only disk is no reason to refuse the saved games; saving in the game tells the player.
void SaveSystemIfAble(AppData& game) {
    try {
        game.SaveSystem();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

void StampVersion(AppData& game) {
    int& version = game.sysSave_->ints[SYSSAVEI_VER];
    if (version >= APPLI_VERSION) return;
    version = APPLI_VERSION;
    SaveSystemIfAble(game);
}

// The icon's picture is as wide as its ink, so it stands a pixel clear of the letters on either side: pressed against
// them, it reads as one of them.
void AddParameterPictographs(const AppData& game) {
    constexpr int CLEARANCE = 1;
    TextLayout::ClearPictographs();
    for (int icon = 0; icon < PARAMETER_ICONS; icon++) {
        TextLayout::AddPictograph(Concat(u"icon_para", icon), game.resCom_->seb[RESCOM_ICON_PARA], icon, 0, CLEARANCE,
                                  -3, CLEARANCE, 100, false);
    }
}

}  // namespace

// The pad may write the system save at any time, so the loader leaves that to the UI thread.
void BootForm::Run() {
    try {
        loadMax_ = loadCnt_ = 0;
        IApplication::RunOnUiThread([&] { StampVersion(*apdat_); });
        ChangeState(STATE_LOAD);
        Load();
        // The logo need not wait for the disk.
        IApplication::RunOnUiThread([this] { SaveSystemIfAble(*apdat_); }, false);
    } catch (const std::exception& e) {
        Log::Info(Concat(u"読み込み=", loadCnt_.load()), e);
        Faults::Note(e);
        IApplication::RunOnUiThread(Language::ForgetDownloadedPack);
        e_ = std::current_exception();
        error_ = LT(u"読み込みに失敗しました。");
        return ChangeState(STATE_ERROR);
    }
    ShowLogo();
    ChangeState(STATE_FINISH);
}

void BootForm::Load() {
    loadMax_ = STEPS;
    loadCnt_ = 0;
    const auto banks = LoadBanks();
    LoadData();
    AwaitBanks(banks);
    if (MyConfig::CREATE_ATLAS) {
        ImageAtlasManager::GetInstance().ImageToAtlas(ATLAS_PAGE, ATLAS_SIDE, ListAtlasImages(*apdat_));
        MakeLoadAtlas();
    }

    loadCnt_++;
    if (Config::DEBUG) Log::Info(Concat(u"読み込み=", loadCnt_.load(), u"/", loadMax_.load()));
    IApplication::RunOnUiThread([&] {
        Bytes& characters = apdat_->sysSave_->bins[SYSSAVEB_CHARAS];
        if (characters.IsEmpty()) characters.Resize(apdat_->characters_.Size());
        AddParameterPictographs(*apdat_);
    });
}

// The banks' tasks, queued on the UI thread in their order. The first that fails stops the ones after it; only the UI
// thread reads and writes this.
struct BootForm::BankTasks {
    std::exception_ptr failure;
};

// The loader reads each bank's record and leaves the bank to the UI thread without waiting for it, so that the UI
// thread makes one bank after the other while the loader reads the next records and the data archive.
Ref<BootForm::BankTasks> BootForm::LoadBanks() {
    const auto tasks = MakeRef<BankTasks>();
    for (const Bank& bank : BANKS) {
        Bytes stored = bank.record == RSRES_SOUND ? Bytes() : RecordStore::ReadRecord(RS_RESOURCE, bank.record);
        IApplication::RunOnUiThread(
            [this, bank, stored = std::move(stored), tasks] {
                if (tasks->failure) return;
                try {
                    MakeBank((*apdat_).*bank.field, bank.record, stored);
                    loadCnt_++;
                } catch (const std::exception&) {
                    tasks->failure = std::current_exception();
                }
            },
            false);
    }
    return tasks;
}

// Queued after the banks' tasks, so it returns once they have all run.
void BootForm::AwaitBanks(const Ref<BankTasks>& tasks) {
    IApplication::RunOnUiThread([&] {
        if (tasks->failure) std::rethrow_exception(tasks->failure);
    });
}

void BootForm::LoadData() {
    const Bytes archive = RecordStore::ReadRecord(RS_RESOURCE, RSRES_XLS);
    loadCnt_++;
    RecordStore::SetListener(MakeRef<RecordStoreResume>());
    DataReader data(archive, loadCnt_);
    LoadTexts(*apdat_, data);
    LoadTables(*apdat_, data);
}

// Leaves the atlas page in the data folder's load_atlas/, as the two files that a pack carries.
void BootForm::MakeLoadAtlas() {
    IApplication::RunOnUiThread([] {
        const String target = u"load_atlas/";
        Storage folder = Storage::Open(Storage::MEDIA_DATAFOLDER).value();
        folder.Delete(target);
        ImageAtlasManager::GetInstance().SavePng(ATLAS_PAGE);
        for (const char16_t* extension : {u".png", u".txt"}) {
            const String file = Concat(u"ImageAtlas", ATLAS_PAGE, extension);
            folder.Write(target + file, folder.Read(u"atlas/" + file).value());
        }
        Log::DebugLog(Concat(u"The atlas is in ", Storage::GetFolder(Storage::MEDIA_DATAFOLDER).value_or(u""), target));
    });
}

void BootForm::ShowLogo() {
    for (bowWait_ = LOGO_WAITS; bowWait_ > 0 && !skipLogo_; bowWait_--) {
        try {
            JThread::Sleep(LOGO_WAIT_MS);
        } catch (const ThreadInterruptedException&) {
        }
    }
    bowWait_ = 0;
}

}  // namespace quendrast
