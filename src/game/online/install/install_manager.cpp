/*
 * Keeps the history of rewarded installs, sends it out with each request, and enters new bonuses
 * in it. A bonus comes either from the companion through LaunchBonusFlow or from the server
 * through InstallForm. Both paths make it the pending ibBonus_ and call ExecuteApplyBonus, which
 * leads to Provisioning; that records the bonus, clears it as pending and saves. Load and Write
 * keep the same history in a Property record, and their field orders have to stay in step.
 */
#include "game/online/install/install_manager.h"

#include "core/config.h"
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "game/online/account/login_form.h"
#include "game/online/install/install_form.h"
#include "game/online/morvo_service.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "platform/http/clock_time.h"
#include "platform/intent_util.h"
#include "platform/social/vurud_ozer.h"
#include "shell/iapplication.h"
#include "storage/property.h"
#include "storage/stream_util.h"
#include "text/language.h"

namespace quendrast {
namespace {

// The saved record also has one number and one text, which nothing uses.
constexpr int INSTALLSAVEB_INSTALL_BONUS = 0;
constexpr int INSTALLSAVEB_GAME_APPLI_STATE_LIST = 1;
// The record has room for four blocks of bytes; Write fills slots 0 and 1 and leaves the others
// empty.
constexpr int INSTALLSAVEB_END = 4;

constexpr int SAVE_TRIES = 3, SAVE_PAUSE_MS = 500;
constexpr int COMPANION_EXIT_MS = 1000;
constexpr int RESERVED_BYTE = 1;
constexpr int MAX_MEDALS = 999;

Property MakeDefaultRecord() {
    return Property({}, Array<int>(1), {}, Array<String>(1), Array<Bytes>(INSTALLSAVEB_END));
}

// Ends at the first save that doesn't throw. The pause comes before the second and third tries, so
// the calling thread sleeps for 1000 ms at most. After a third failure it returns normally, and
// the caller isn't told.
void TryToSaveAll() {
    for (int tries = 1; tries <= SAVE_TRIES; tries++) {
        try {
            if (tries > 1) JThread::Sleep(SAVE_PAUSE_MS);
            return IApplication::RunOnUiThread([] { MorvoService::GetInstance().SaveAll(); });
        } catch (const std::exception& e) {
            InstallManager::LogError(MessageOf(e));
            JSystem::Gc();
        }
    }
}

// A companion that is open has to end before it can be started with a request.
void CloseCompanion() {
    if (!VurudOzer::FinishActivity()) return;
    const auto wait = MakeRef<InstallForm>(InstallForm::TYPE_BOOT_WAIT);
    // The lambda borrows `wait` by reference, so it has to finish before this function returns.
    IApplication::RunOnUiThread([&] {
        FormManager::GetInstance().Push(wait);
        FormManager::GetInstance().DrawAllForms();
    });
    JThread::Sleep(COMPANION_EXIT_MS);
    // The wait screen can also pop itself when it sees this flag, hence the check before the Pop
    // below.
    InstallForm::close_ = true;
    IApplication::RunOnUiThread([&] {
        if (wait->CheckUsable()) wait->Pop();
    });
}

}  // namespace

// Resets the history in memory only; nothing is saved here, and the helper is kept.
void InstallManager::Init() {
    lastReceivedTimeMillis_ = 0;
    hasReceivedToday_ = NO;
    state_ = STATE_NONE;
    ibResult_.reset();
    ibBonus_ = nullptr;
    installList_.Clear();
    gameAppliStateList_.Clear();
}

Bytes InstallManager::WriteSendData(const std::optional<String>& objId) const {
    ByteArrayOutputStream os;
    // Without an id, as in the exchange with the companion, a single space takes its place. The
    // fields carry no labels, so the receiver depends on this exact order and on these widths.
    StreamUtil::WriteString(os, objId.value_or(u" "));
    StreamUtil::WriteInt(os, Config::PID);
    StreamUtil::WriteString(os, IApplication::GetPackageName());
    StreamUtil::WriteDoubleIntArray(os, GetBonusItemRateTable());
    StreamUtil::WriteString(os, BONUS_NAME);
    StreamUtil::WriteByte(os, hasReceivedToday_);
    StreamUtil::WriteLong(os, lastReceivedTimeMillis_);
    StreamUtil::WriteInt(os, LAYOUT_ID);
    StreamUtil::WriteByte(os, RESERVED_BYTE);
    StreamUtil::WriteInt(os, state_);
    StreamUtil::WriteInt(os, BONUS_MAX);
    WriteInstallList(os);
    GameAppliState::Serialize(os, gameAppliStateList_);
    const Bytes data = os.ToByteArray();
    LogDebug(Concat(u"[writeSendData] GameDataRecord.Data size is ", data.Size(), u"bytes."));
    return data;
}

void InstallManager::WriteInstallList(OutputStream& os) const {
    // The count is a short here, unlike the int that GameAppliState writes. This layout serves
    // both the request and the saved record, so a change affects the receiver, and Load as well.
    StreamUtil::WriteShort(os, installList_.Size());
    for (const InstallDataInfo& install : installList_) {
        StreamUtil::WriteInt(os, install.gid_);
        StreamUtil::WriteLong(os, install.gottenTime_);
    }
}

IbHelper& InstallManager::GetIbHelper() {
    // The helper is made on first use and then kept; only its creation discards an earlier result.
    if (!helper_) {
        helper_.emplace().EnableDebugLogging(Config::PRINT);
        ibResult_.reset();
    }
    return *helper_;
}

String InstallManager::GetUserObjectId() { return LoginForm::GetUsrObjId(); }

bool InstallManager::LaunchBonusFlow() {
    MorvoService& client = MorvoService::GetInstance();
    client.SetReserveSaveEnable(false);
    // Runs on return and on a throw alike, after the save below, so that save still happens with
    // reserved saving switched off.
    const ScopeExit resumeSaving([&] { client.SetReserveSaveEnable(true); });
    const auto save = [&] { IApplication::RunOnUiThread([&] { client.Save(); }); };
    bool answered = false;
    try {
        answered = ExchangeWithCompanion();
    } catch (const std::exception&) {
        // A refused exchange is saved too, before the exception goes on to the caller.
        save();
        throw;
    }
    save();
    return answered;
}

bool InstallManager::ExchangeWithCompanion() {
    CloseCompanion();
    // Old answers are cleared first, so that an empty ibResult_ afterwards can only mean that the
    // listener wasn't called.
    ibResult_.reset();
    ibBonus_ = nullptr;
    GetIbHelper().LaunchBonusFlow(IntentUtil::PackSendData(WriteSendData(std::nullopt)), REQUEST_CODE,
                                  [this](const IbResult& result, const Ref<BonusItem>& bonus) {
                                      ibResult_ = result;
                                      ibBonus_ = bonus;
                                  });
    if (!ibResult_) return false;
    // The guide is pushed, and then the call still throws below, because this code is not a
    // success and normally brings no bonus.
    if (ibResult_->response_ == IbHelper::IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION) {
        FormManager::GetInstance().Push(MakeRef<InstallForm>(InstallForm::TYPE_NO_INSTALL));
    }
    // A bonus outweighs the response code: if one came along, it is applied even with an error
    // code. Success without a bonus returns true and applies nothing.
    if (ibBonus_) {
        ExecuteApplyBonus(ibBonus_);
    } else if (!ibResult_->IsSuccess()) {
        throw IOException(Concat(ibResult_->response_, u",", ibResult_->message_));
    }
    return true;
}

bool InstallManager::EnableTodayBonus() const {
    if (LAYOUT_ID != LAYOUT_TYPE_ONEDAY_ONCE || lastReceivedTimeMillis_ < 0) return false;
    // A bonus received on Monday at 15:00 sets the limit at the midnight that follows. At 20:00
    // there are still 14,400,000 ms left, so the answer is no; on Tuesday afternoon the difference
    // is negative, so it is yes. A time of 0 means never received and skips the calculation.
    return lastReceivedTimeMillis_ == 0 || getNextDay0HourSec(lastReceivedTimeMillis_) < 1;
}

bool InstallManager::EnableBonusItemData(const Ref<BonusItem>& item) {
    return item && LAYOUT_ID == LAYOUT_TYPE_ONEDAY_ONCE && !SearchInstallDataInfo(item->installDataGid_);
}

bool InstallManager::ExecuteApplyBonus(Ref<BonusItem> item) {
    item->ClampBonusValue(BONUS_MAX);
    Provisioning(item);
    return true;
}

void InstallManager::Provisioning(Ref<BonusItem> item) {
    // Compares with the pending object itself. Since it is cleared after recording, a second call
    // with the same bonus saves again but records nothing.
    if (item && item == ibBonus_) {
        Record(*item);
        ibBonus_ = nullptr;
    }
    TryToSaveAll();
}

void InstallManager::Record(const BonusItem& item) {
    // A bonus that arrives late can't move the last receipt back and so open the day again: 5000
    // followed by 3000 stays 5000.
    lastReceivedTimeMillis_ = std::max(lastReceivedTimeMillis_, item.receivedTimeMillis_);
    constexpr FixedArray INTERCHANGEABLE{STATE_NONE, STATE_RECEIVE};
    // Only a change between NONE and RECEIVE is accepted. PROVISION is neither overwritten nor
    // taken from a bonus.
    if (INTERCHANGEABLE.Contains(state_) && INTERCHANGEABLE.Contains(item.state_)) state_ = item.state_;
    if (const Ptr<InstallDataInfo> known = SearchInstallDataInfo(item.installDataGid_)) {
        // An install keeps a single entry; a repeated bonus only renews its time.
        known->gottenTime_ = item.receivedTimeMillis_;
    } else {
        installList_.Add({item.installDataGid_, item.receivedTimeMillis_});
    }
    // The list is replaced as a whole, not merged, so an empty one from the bonus erases the old
    // states.
    gameAppliStateList_ = item.gameAppliStateList_;
}

// The result points into installList_, so don't hold on to it while the list is added to or
// cleared.
Ptr<InstallManager::InstallDataInfo> InstallManager::SearchInstallDataInfo(int gid) {
    InstallDataInfo* const found = std::ranges::find(installList_, gid, &InstallDataInfo::gid_);
    return found == installList_.end() ? nullptr : found;
}

JCalendar InstallManager::getNextDay0Hour(std::int64_t time) {
    JCalendar day;
    day.SetTimeInMillis(time);
    // On the last day of a month this relies on the calendar carrying over: 31 January plus one
    // becomes 1 February.
    day.Set(day.Get(JCalendar::YEAR), day.Get(JCalendar::MONTH), day.Get(JCalendar::DATE) + 1, 0, 0, 0);
    return day;
}

// Negative once that midnight has passed.
std::int64_t InstallManager::getNextDay0HourSec(std::int64_t time) {
    return getNextDay0Hour(time).GetTimeInMillis() - ClockTime::GetTime();
}

void InstallManager::Load(const Bytes& data) {
    Property record = MakeDefaultRecord();
    record.Load(data);
    // An empty block leaves the current values alone instead of resetting them, so call Init first
    // where old history must not survive.
    if (ByteArrayInputStream history(record.bins[INSTALLSAVEB_INSTALL_BONUS]); history.Available() > 0) {
        hasReceivedToday_ = StreamUtil::ReadByte(history);
        lastReceivedTimeMillis_ = StreamUtil::ReadLong(history);
        state_ = StreamUtil::ReadInt(history);
        installList_.Clear();
        for (int left = StreamUtil::ReadShort(history); left > 0; left--) {
            installList_.Add({StreamUtil::ReadInt(history), StreamUtil::ReadLong(history)});
        }
    }
    if (ByteArrayInputStream states(record.bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST]); states.Available() > 0) {
        gameAppliStateList_ = GameAppliState::Deserialize(states);
    }
}

Bytes InstallManager::Write() const {
    MorvoService::GetInstance().On(MorvoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
    ByteArrayOutputStream history, states;
    StreamUtil::WriteByte(history, hasReceivedToday_);
    StreamUtil::WriteLong(history, lastReceivedTimeMillis_);
    StreamUtil::WriteInt(history, state_);
    WriteInstallList(history);
    GameAppliState::Serialize(states, gameAppliStateList_);

    Property record = MakeDefaultRecord();
    record.bins[INSTALLSAVEB_INSTALL_BONUS] = history.ToByteArray();
    record.bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST] = states.ToByteArray();
    return record.ToByteArray();
}

Bytes InstallManager::WriteGame() const {
    MorvoService::GetInstance().On(MorvoService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
    return {};
}

void InstallManager::LogDebug(const String& msg) { Log::Info(u"InstallManager: " + msg); }

void InstallManager::LogError(const String& msg) {
    if (Config::PRINT) Log::Error(u"InstallManager error: " + msg);
}

// These settings are static, so creating the object changes them for the base class too. The name
// is looked up once, in the language in use at that moment.
MyInstall::MyInstall() {
    LAYOUT_ID = LAYOUT_TYPE_ONEDAY_ONCE;
    BONUS_NAME = Language::LT(u"メダル");
    BONUS_MAX = MAX_MEDALS;
}

InstallManager& MyInstall::GetInstance() {
    // Neither Init nor Load is called here; a new object starts from its member defaults.
    if (!instance_) instance_ = MakeRef<MyInstall>();
    return *instance_;
}

bool MyInstall::ExecuteApplyBonus(Ref<BonusItem> item) {
    // The message is pushed before the bonus is recorded and saved, so it appears even if every
    // save fails.
    IApplication::RunOnUiThread([&] {
        AppData::GetInstance().Push(
            SubForm::MakeDialog(Language::LT(u"ボーナスを<0>受け取りました！", item->bonusValue_)));
    });
    Provisioning(item);
    return true;
}

}  // namespace quendrast
