/*
 * Runs the install bonus screens as small step machines driven by Update, with the requests on a
 * worker thread. While no worker is active, each Update performs one step for the form's type;
 * once ThreadStart has set the state to RUN, steps stop until Run reports success or failure. The
 * first request leaves a one-time code in arg_ and a page address in url_, which HandOver passes
 * on to new forms. The second request trades that code for a bonus and gives it to the install
 * manager.
 */
#include "game/online/install/install_form.h"

#include "core/config.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "game/online/account/login_form.h"
#include "game/online/install/install_manager.h"
#include "game/online/morvo_service.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "graphics/scopes.h"
#include "online/morvo_text.h"
#include "platform/social/vurud_ozer.h"
#include "platform/social/web_box.h"
#include "shell/canvas.h"
#include "storage/codecs.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr int DESIGN_SIZE = 240;
constexpr int STUDIO_OFFSET_Y = 13;
constexpr int HEAD_START_MS = 50;
constexpr int WEB_WIDTH_PERCENT = 95, WEB_HEIGHT_PERCENT = 80;

// The script has to come without a query of its own, since the code always opens one here.
String AddressWithCode(StringView script, const String& code) {
    return Concat(Config::MORVO_ACOUNT_SERVER, script, u"?code=", MorvoBase::EscapeUnsafe(code),
                  MorvoBase::MakeQuery(u"tmzone", JTimeZone::GetDefault().GetID()),
                  MorvoBase::MakeQuery(u"_lh", Language::GetLanguageCode()));
}

String PostHistory(const String& address) {
    const Bytes history = MyInstall::GetInstance().WriteSendData(InstallManager::GetUserObjectId());
    return JString::New(MorvoService::GetInstance().Connect(address, history));
}

int CountHeldDirections(Canvas& canvas) {
    constexpr FixedArray DIRECTIONS{KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
    return std::ranges::count_if(DIRECTIONS, [&](int key) { return canvas.CheckKeyState(key); });
}

}  // namespace

Ref<InstallForm> InstallForm::CreateWeb(const String& url) {
    const auto form = MakeRef<InstallForm>(TYPE_WEB_VIEW);
    form->url_ = url;
    return form;
}

Ref<InstallForm> InstallForm::MakeInstallBootWait(const String& code) {
    const auto form = MakeRef<InstallForm>(TYPE_BOOT_WAIT);
    form->arg_ = code;
    return form;
}

bool InstallForm::Init() {
    MyFormBase::Init();
    processStep_ = 0;
    // The flag is shared by all forms of this class, so a close meant for an earlier wait screen
    // must not end this one.
    if (type_ == TYPE_BOOT_WAIT) close_ = false;
    return true;
}

bool InstallForm::Update() {
    MyFormBase::Update();
    // The worker may change the state at any moment, so one reading serves the whole chain of
    // tests.
    if (const ThreadState state = threadState_; state == THSTATE_NONE) {
        Step();
    } else if (state == THSTATE_RUN) {
        threadFrame_++;
    } else {
        // A failed request skips HandOver: the form leaves without a message, and only the log
        // tells of it.
        threadState_ = THSTATE_NONE;
        if (state == THSTATE_SUCCESS) HandOver();
        Pop();
    }
    // The player can't leave during a request, and the two other types end by themselves.
    const bool canLeave = threadState_ == THSTATE_NONE && (type_ == TYPE_INSTALL_BONUS || type_ == TYPE_WEB_VIEW);
    SetSoftLabel(SOFT_NONE, canLeave ? SOFT_MODORU : SOFT_NONE);
    if (apdat_->IsPushSoftLabel(SOFT_MODORU) && CheckUsable()) Pop();
    return true;
}

// The page lies above the wait screen, so the bonus is fetched once the player has seen the page.
void InstallForm::HandOver() {
    if (threadType_ == THTYPE_INSTALL_RECIEVE) return MorvoService::GetInstance().SaveAll();
    Push(CreateWeb(url_));
    if (MyInstall::GetInstance().EnableTodayBonus()) Push(MakeInstallBootWait(arg_));
}

void InstallForm::Step() {
    if (CountHeldDirections(*canvas_) >= 2) canvas_->ClearKeyBuffer();
    // The step methods receive the number before the increase, so the first call sees 0. Updates
    // that wait for the worker don't count.
    const int step = processStep_++;
    switch (type_) {
        case TYPE_INSTALL_BONUS: return UpdateInstallBonus(step);
        case TYPE_NO_INSTALL: return UpdateNoInstall(step);
        case TYPE_BOOT_WAIT: return UpdateBootWait(step);
        case TYPE_WEB_VIEW: return UpdateWeb(step);
    }
}

void InstallForm::UpdateInstallBonus(int step) {
    // Saving takes up the whole first step, and the login is checked on the next update. Without a
    // login the form opens the login page and goes, so no request is sent.
    if (step == 0) return MorvoService::GetInstance().SaveAll();
    if (LoginForm::IsLogined()) return ThreadStart(THTYPE_INSTALL_BONUS);
    LoginForm::OpenLoginPage().Start();
    Pop();
}

void InstallForm::UpdateNoInstall(int step) {
    // Step 0 passes without action, step 1 opens the browser, and step 2 removes the form whether
    // or not the browser opened.
    if (step == 1 && !Canvas::OpenBrowser(VurudOzer::SITE_URL())) Push(MorvoText::LT(u"通信に失敗しました"));
    if (step > 1) Pop();
}

void InstallForm::UpdateBootWait(int step) {
    // Tested ahead of the step number, so a close that comes before the first step also prevents
    // the request.
    if (close_) {
        Pop();
    } else if (step == 0) {
        ThreadStart(THTYPE_INSTALL_RECIEVE);
    }
}

// The page opens as a tab of the browser, which outlasts the box.
void InstallForm::UpdateWeb(int step) {
    if (step == 1) {
        const int screenW = view_->GetGameWidth(), screenH = view_->GetGameHeight();
        // Multiplying before dividing keeps the integer percentage from becoming 0. A view of 240
        // by 240 gives a box of 228 by 192, placed at 6, 24.
        const int width = screenW * WEB_WIDTH_PERCENT / 100, height = screenH * WEB_HEIGHT_PERCENT / 100;
        web_ = MakeRef<WebBox>([] {}, WebBoxFlags::None);
        web_->LoadUrl(url_);
        web_->SetViewRect(view_, (screenW - width) / 2, (screenH - height) / 2, width, height);
    } else if (step > 1) {
        web_ = nullptr;
        Pop();
    }
}

void InstallForm::ThreadStart(ThreadType type) {
    threadType_ = type;
    threadFrame_ = 0;
    // Has to be set before the thread starts, or a quick worker's outcome would be overwritten
    // with RUN and the form would wait forever.
    threadState_ = THSTATE_RUN;
    JThread(Ref<JRunnable>(Self<InstallForm>())).Start();
}

void InstallForm::Run() try {
    threadType_ == THTYPE_INSTALL_BONUS ? FetchCode() : FetchBonus();
    // Set last, because the UI thread reads url_ and arg_ as soon as it sees this state.
    threadState_ = THSTATE_SUCCESS;
} catch (const std::exception& e) {
    Log::Info(e);
    threadState_ = THSTATE_FAILURE;
}

void InstallForm::FetchCode() {
    arg_ = PostHistory(Config::MORVO_ACOUNT_SERVER + u"recv_app_data/oneTimePassword.php?tmtyp=1");
    // Run turns this exception into a failure, so neither the page nor the wait screen is opened
    // without a code.
    if (arg_.empty()) throw IOException(u"The server gave no one-time code");
    url_ = AddressWithCode(u"installList.php", arg_);
}

// The reply is empty, or "result|message|bonus".
void InstallForm::FetchBonus() const {
    const String reply = PostHistory(AddressWithCode(u"recv_app_data/getBonus.php", arg_));
    // An empty reply counts as success with no bonus: the history stays as it is, and HandOver
    // still saves.
    if (reply.empty()) return;
    const Array<String> parts = StringUtil::Split(reply, u"|");
    InstallManager& manager = MyInstall::GetInstance();
    manager.SetIbResult(JInteger::ParseInt(parts[0]), parts[1]);
    // A bonus that can't be decoded throws here and fails the request, but the result set above
    // stays.
    const auto item = MakeRef<BonusItem>(Base64::Decode(parts[2]).value());
    // Turns down an install that is already in the history, so the same reply can't be rewarded
    // twice.
    if (!manager.EnableBonusItemData(item)) return;
    // Has to precede ExecuteApplyBonus, since Provisioning records a bonus only if it is the
    // pending one.
    manager.SetIbBonus(item);
    manager.ExecuteApplyBonus(item);
}

void InstallForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (threadState_ == THSTATE_NONE || !Active()) return;
    if (threadFrame_ == 1) formMan_->DrawAllForms();
    // Holds up the drawing for 50 ms until the second waiting update, which gives the worker time
    // to get going.
    if (threadFrame_ <= 1) JThread::Sleep(HEAD_START_MS);

    // A view larger than the design centres it; a smaller one keeps it at the top left.
    const auto margin = [](int size) { return size > DESIGN_SIZE ? (size - DESIGN_SIZE) / 2 : 0; };
    // With a GameForm there, a view 300 high puts the origin at 30 + 13 = 43.
    const int offsetY = RefCast<GameForm>(formMan_->GetDownForm()) ? STUDIO_OFFSET_Y : 0;
    const OriginScope centred(g, margin(view_->GetGameWidth()), margin(view_->GetGameHeight()) + offsetY, false);
    formMan_->DrawLoading(g, 128, Graphics::BLACK, u"Loading");
}

}  // namespace quendrast
