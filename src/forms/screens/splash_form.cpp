/*
 * Steps through the start-up as a state machine: Update counts frames, Advance answers the state
 * to be in next, and SetState starts the count again on a change. A state with a question pushes a
 * dialog through Ask and reads the answer in the first update after it. STATE_READY hands over to
 * `nextForm_`. STATE_RESUMECHECK stands apart: Init starts a worker for it, whose Run reports
 * through two atomic flags, and FollowCloudCheck acts on them.
 */
#include "forms/screens/splash_form.h"

#include "core/config.h"
#include "core/log.h"
#include "core/math/graph.h"
#include "forms/form_manager_base.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "platform/morvo_plugin.h"
#include "platform/services/trophy.h"
#include "shell/dialog.h"
#include "shell/touch/surface_base.h"

namespace morvo {
namespace {

constexpr int BLANK_FRAMES = 3;
constexpr int LOGO_FRAMES = 60;
constexpr int FADE_MAX = 8;
constexpr int NOTICE_FRAMES = 120;

constexpr const char16_t* SOFTLABEL_CANCEL = u"ｷｬﾝｾﾙ";
constexpr const char16_t* ICLOUD_UPDATE_MESSAGE =
    u"別の端末でiCloudのセーブデータが更新されました。<br>iCloudから受信すると現在のこの端末のデータに上書きされます。<"
    u"br><br>このまま続けてプレイした後にセーブをすると、現在のデータがサーバーに上書きされます。";
constexpr const char16_t* ICLOUD_YES_RECEIVE = u"データを受信してこの端末に上書きする";
constexpr const char16_t* ICLOUD_NO_CONTINUE = u"このまま続けてプレイする";

// Translates `message` but not `column`, so captions must come in already translated.
Ref<DialogForm> MakeDialog(int type, const String& message, const std::optional<String>& column = {}) {
    return MakeRef<DialogForm>(type, LibraryFormBase::LT(u"メッセージ"), LibraryFormBase::LT(message), column,
                               column.has_value());
}

}  // namespace

// The count starts again even when the same state is set, so the time limits in Advance run from
// the last call.
void SplashForm::SetState(State state) {
    state_ = state;
    frame_ = 0;
}

void SplashForm::SetTrophyData(int trophyMax) {
    Trophy::SetData(trophyMax);
    trophySkip_ = Config::DEBUG && trophyMax == -1;
}

bool SplashForm::Init() {
    LibraryFormBase::Init();
    // Keeps a state that was chosen before the push, and starts its frame count afresh.
    SetState(state_ == STATE_NONE ? STATE_SPLASHWAIT : state_);
    SetSoftLabel(u"", state_ == STATE_RESUMECHECK ? SOFTLABEL_CANCEL : u"", u"", u"");
    // The old setting is kept for Finish to put back. The optional stays empty until here, so a
    // Finish without an Init leaves the setting alone.
    saveAutoTextLayout_ = std::exchange(Graphics::autoTextLayout_, false);
    if (state_ == STATE_ARCADESPLASH) MorvoPlugin::StartArcadeSplash();
    if (state_ == STATE_RESUMECHECK) {
        // Must be set before the thread starts. Otherwise an update could find no check running
        // and no change reported, and pop the form before the worker had begun.
        checking_ = true;
        JThread(Ref<JRunnable>(Self<SplashForm>())).Start();
    }
    return true;
}

bool SplashForm::Finish() {
    SetSoftLabel(u"", u"");
    if (saveAutoTextLayout_) Graphics::SetAutoTextLayout(*saveAutoTextLayout_);
    return LibraryFormBase::Finish();
}

void SplashForm::Run() {
    // Clears the flag when Run is left, also by an exception. As `tagChange_` is stored first,
    // whoever sees `checking_` false can rely on the answer being there.
    const ScopeExit done([this] { checking_ = false; });
    tagChange_ = MorvoPlugin::iCloudCheckUpdateSync();
}

bool SplashForm::Update() {
    LibraryFormBase::Update();
    frame_++;
    // A state that answers itself is not set again, or its frame count would never reach its
    // limit.
    if (const State next = Advance(); next != state_) SetState(next);
    return true;
}

SplashForm::State SplashForm::Advance() {
    // An update comes only once the dialog has gone.
    const Ref<DialogForm> closed = std::exchange(dialogForm_, nullptr);
    // No dialog and any button but yes both count as not agreed. Test `closed` where the two must
    // be told apart.
    const bool agreed = closed && closed->result_ == Dialog::BUTTON_YES;
    switch (state_) {
        // `frame_` is raised before this test, so with a limit of 60 the logo is left in the 61st
        // update.
        case STATE_SPLASHWAIT: return frame_ > LOGO_FRAMES ? LeaveLogo(STATE_READY) : state_;
        case STATE_ARCADESPLASH: return MorvoPlugin::IsEndArcadeSplash() ? LeaveLogo(STATE_CLOUDLOAD) : state_;
        case STATE_FADEIN: return frame_ > FADE_MAX ? STATE_TROPHYINIT : state_;
        case STATE_TROPHYINIT: return SetUpTrophies();
        case STATE_CHECKBROKEN: return !closed ? STATE_READY : agreed ? STATE_RESTORE : STATE_RESTART;
        case STATE_RESTORE: return closed ? STATE_RESTART : STATE_READY;
        case STATE_AUTOSAVE: return frame_ > NOTICE_FRAMES ? STATE_READY : state_;
        case STATE_CHECKSPACE:
        case STATE_CLOUDLOAD:
        case STATE_CLOUDWAIT: return STATE_READY;
        case STATE_RESTART:
            // The first update here asks, and the one after the dialog acts on the answer. No
            // leads to STATE_EXITGAME, whose notice leads back to this question, so the two
            // alternate until the player says yes.
            if (closed) return agreed ? STATE_READY : STATE_EXITGAME;
            Ask(MakeDialog(Dialog::DIALOG_YESNO, u"破損したセーブデータを削除して<br>ゲームを開始しますか？"));
            break;
        case STATE_EXITGAME:
            if (closed) return STATE_RESTART;
            Ask(MakeDialog(Dialog::DIALOG_INFO, u"ゲームを終了してください。"));
            break;
        case STATE_READY:
            // This form does not fill `nextForm_`; its owner has to do so before this state is
            // reached.
            FormManagerBase::GetInstance().ChangeCurrentForm(nextForm_);
            Pop();
            break;
        case STATE_RESUMECHECK: FollowCloudCheck(closed ? std::optional(closed->result_) : std::nullopt); break;
        // Nothing in Advance leaves these two states. Only a SetState from outside does.
        case STATE_NONE:
        case STATE_CHECKSPACE_C: break;
    }
    return state_;
}

SplashForm::State SplashForm::LeaveLogo(State next) {
    Graphics::SetOutlineWidth(0.5f);
    return next;
}

SplashForm::State SplashForm::SetUpTrophies() {
    Log::Info(Concat(u"trophySkip_(", trophySkip_, u")"));
    if (!trophySkip_) {
        Log::Info(u"MorvoPlugin.TrophyInitialise[Start]");
        Trophy::Initialise();
        Log::Info(u"MorvoPlugin.TrophyInitialise[End]");
    }
    return STATE_CHECKBROKEN;
}

void SplashForm::Ask(const Ref<DialogForm>& dialog) {
    dialogForm_ = dialog;
    Push(dialog);
}

// To receive the cloud's data, the application ends and is started again.
void SplashForm::FollowCloudCheck(std::optional<int> answer) {
    // The answer has to be looked at before the flags. After the dialog `checking_` is still false
    // and `tagChange_` still true, so the last branch would ask the same question again.
    if (answer == Dialog::BUTTON_YES) {
        formManager_->RemoveAllForms();
    } else if (answer) {
        Pop();
    } else if (checking_) {
        if (IsPushSoftLabel(SOFTLABEL_CANCEL)) Pop();
    } else if (!tagChange_) {
        Log::Info(u"STATE_RESUMECHECK    No Change Pop");
        Pop();
    } else {
        Log::Info(u"STATE_RESUMECHECK    Change Dialog");
        Ask(MakeDialog(Dialog::DIALOG_YESNO, ICLOUD_UPDATE_MESSAGE,
                       LT(ICLOUD_YES_RECEIVE) + u"," + LT(ICLOUD_NO_CONTINUE)));
        dialogForm_->SetDrawBG(false);
    }
}

void SplashForm::Draw(Graphics& g) {
    LibraryFormBase::Draw(g);
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    g.FillRect(0, 0, width, height, colorBG_);
    if (state_ == STATE_RESUMECHECK) return Morvolib::DrawConnectingAnim(g, width / 2, height / 2 + 12, false);
    if (state_ == STATE_SPLASHWAIT && frame_ < BLANK_FRAMES) return;

    Morvolib::GetMorvokun()->Draw(g, width - 24, height - 8);
    g.SetColor(colorFont_);
    g.DrawStringBold(LT(u"システム準備中"), width - 48, height - 14, colorBold_,
                     Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
    if (state_ == STATE_AUTOSAVE) {
        const FontScope small(g, 10);
        TextLayout::Draw(g,
                         u"このゲームはオートセーブに対応しています。<br><br>このアイコンが表示されている間は<br>"
                         u"電源を切らないでください。",
                         width / 2, height / 2 - 12, colorFont_, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM);
    }
    // Comes last so that the black covers the mascot and the text as well. Its alpha goes from 255
    // to 0 over 8 frames.
    if (state_ == STATE_FADEIN)
        g.FillRect(0, 0, width, height, Graphics::GetColorOfRGB(0, 0, 0, Graph::Easing(255, 0, FADE_MAX, frame_, 0)));
}

}  // namespace morvo
