/*
 * Runs a request on a thread of its own while the form shows an animation, then hands the outcome
 * to the result method from Update. threadState_ is the handover: the worker fills resultData_ and
 * changes the state last, and Update does not touch the data before that.
 */
#include "game/online/http_form.h"

#include "core/config.h"
#include "core/log.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/ui/form_manager.h"
#include "game/ui/gutil.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "platform/http/http.h"
#include "shell/iapplication.h"

namespace quendrast {

HttpForm::HttpForm(HttpMethod connectMethod, HttpMethod resultMethod)
    : MyFormBase(FORMID_HTTP), connectMethod_(std::move(connectMethod)), resultMethod_(std::move(resultMethod)) {}

bool HttpForm::Init() {
    MyFormBase::Init();
    resultData_ = {};
    // Set before the thread starts; otherwise a quick worker's outcome could be overwritten with
    // RUN and the form would never close.
    threadState_ = THSTATE_RUN;
    JThread(Ref<JRunnable>(Self<HttpForm>())).Start();
    SetSoftLabel(u"", u"", u"", u"");
    return true;
}

void HttpForm::Run() {
    // So a failure before any request reads as the default error, not another thread's.
    Http::ClearError();
    try {
        if (connectMethod_) connectMethod_(*this, resultData_);
        // Also reached without a connect method, which counts as success.
        resultData_.Succeed = true;
    } catch (const std::exception& e) {
        Log::Info(e);
        resultData_.Error = Http::PopErrorText();
        resultData_.Exception = std::current_exception();
    }
    threadState_ = resultData_.Succeed ? THSTATE_SUCCESS : THSTATE_FAILURE;
}

bool HttpForm::Update() {
    MyFormBase::Update();
    if (const ThreadState state = threadState_; state == THSTATE_NONE || state == THSTATE_RUN) return true;
    // Makes sure that the outcome is handled once, and ends the animation in Draw.
    threadState_ = THSTATE_NONE;
    if (!resultData_.Succeed && Config::PRINT) Log::Info(resultData_.Error);
    // The form leaves before a dialog or the result method can push another, so that the pop takes
    // off this one.
    Pop();
    // With ProcessError on, a failure ends in the dialog and the result method is not called. With
    // it off, the method gets failures too and has to look at Succeed.
    if (!resultData_.Succeed && ProcessError) {
        Push(SubForm::MakeDialog(resultData_.Error));
    } else if (resultMethod_) {
        resultMethod_(*this, resultData_);
    }
    return true;
}

void HttpForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (threadState_ != THSTATE_NONE) DrawConnect(g);
}

void HttpForm::DrawConnect(Graphics& g) try {
    const String caption = u"Transmission";
    const int x = GameView::GetInstance().GetGameWidth() / 2;
    const int y = GameView::GetInstance().GetGameHeight() / 2;
    const int frame = IApplication::TotalFrames();
    const OriginScope absolute(g, 0, 0, false);
    {
        const MatrixScope half(g, Matrix::Scale(0.5f, 0.5f));
        Morvolib::GetConnectingBg()->Draw(g, x, y);
        // Turns 30 degrees every second frame, a full turn in 24: frame 10 gives 150.
        const MatrixScope turned(g, Matrix::Rotate(frame / 2 % 12 * 30));
        Morvolib::GetConnectingAnim()->Draw(g, x, y);
    }
    const FontScope small(g, 10);
    // Placed by the caption's width without the dots, so the text stays still while they come and
    // go.
    g.DrawString(caption + String(frame / 4 % 4, u'.'), x - g.StringWidth(caption) / 2 - 7, y - 42,
                 Graphics::ANCHOR_LEFT, GUtil::COLOR_WHITE);
} catch (const std::exception& e) {
    Faults::Note(e);
}

}  // namespace quendrast
