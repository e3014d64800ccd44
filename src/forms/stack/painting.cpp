// The paint pass, the choice of the forms that show, and the loading picture.

#include <limits>

#include "core/config.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "core/profiler.h"
#include "forms/form_manager_base.h"
#include "forms/profiler_report.h"
#include "forms/widgets/ui_component.h"
#include "graphics/image.h"
#include "graphics/morvolib.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "platform/ads/interstitial_ad.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/input/joystick.h"
#include "shell/touch/surface_manager_base.h"
#include "text/font.h"

namespace morvo {
namespace {

constexpr int LOADING_FONT_SIZE = 8;
constexpr int LOADING_MARGIN = 4;
constexpr int LOADING_ICON_RISE = 20;
constexpr float LOADING_ICON_SCALE = 0.13f;
constexpr int LOADING_ICON_STEP_MS = 100;
constexpr int LOADING_ICON_STEPS = 12;

// Keeps what is drawn in a scope from registering touch areas.
class [[nodiscard]] TouchBlock {
public:
    // An inactive block holds no surface and does nothing. An active one remembers the surface and
    // its earlier setting, so nested blocks each restore what they found, even if another surface
    // has become current.
    explicit TouchBlock(bool active) : surface_(active ? SurfaceManagerBase::GetCurrentSurface() : nullptr) {
        if (!surface_) return;
        wasEnabled_ = surface_->GetRegistTouch();
        surface_->SetTouchRegistEnable(false);
    }
    TouchBlock(const TouchBlock&) = delete;
    TouchBlock& operator=(const TouchBlock&) = delete;
    ~TouchBlock() {
        if (surface_) surface_->SetTouchRegistEnable(wasEnabled_);
    }

private:
    Ptr<SurfaceBase> surface_;
    bool wasEnabled_ = false;
};

void BeginDrawStatistics() {
    if (Config::COUNT_ENABLE) {
        Config::drawImageCount_ = Config::drawStringCount_ = Config::drawShapeCount_ = 0;
        Config::drawImageArea_ = Config::drawSourceImageArea_ = 0;
    }
    // Wraps to 0 one step before the largest int, so the counter neither overflows nor turns
    // negative.
    Config::checkCount_ = (Config::checkCount_ + 1) % std::numeric_limits<int>::max();
}

// Painted before the surfaces, so it remains visible wherever they leave the canvas uncovered.
void DrawDesktopBackground(Graphics& g, const Canvas& canvas) {
    Morvolib::GetSteamBg()->DrawRect(g, 0, 0, canvas.GetWidth(), canvas.GetHeight(), 0, Seb::WrapModes::Repeat,
                                     Seb::WrapModes::Repeat);
}

void DrawOverlays(Graphics& g, Canvas& canvas) {
    InterstitialAd::DrawLoading(g);
    canvas.DrawJoystickButtons(g);
    canvas.DrawTouchEffect(g);
    if (const auto view = Profiler::IsVisible() ? canvas.GetFirstSurface() : nullptr) {
        DrawProfilerReport(g, view->GetX(), view->GetY(), view->GetWidth(), view->GetHeight());
    }
}

// The highest form that hides everything below it.
int FindOpaqueForm(const Array<Ref<FormBase>>& forms) {
    // A form that is not alive hides nothing, because DrawForms skips it and would leave a gap.
    // With a main form at 0, a filled one at 1 and a dialog at 2 that shows what is below, the
    // answer is 1. When nothing hides the rest, drawing starts at 0.
    for (int i = forms.Size() - 1; i > 0; i--) {
        if (forms[i]->IsFilledScreen() && forms[i]->IsAlive() && !forms[i]->IsShowLowerForm()) return i;
    }
    return 0;
}

}  // namespace

void FormManagerBase::OnDraw() {
    if (GetFormsNum() == 0) return;
    Canvas& canvas = Canvas::GetInstance();
    if (asyncRunning_) canvas.SetSoftLabel(u"", u"", {}, {});
    PreDraw();
    BeginDrawStatistics();
    // Touch areas are registered anew by each paint, so those of the last picture go first.
    if (const auto surfaces = canvas.GetSurfaceManager()) surfaces->ClearTouchComponent();
    if (!drawskip_) Paint();
    // RunPassSteps asks the question without a further wait once this is true, so a skipped paint
    // must not count.
    terminationDialogDrawn_ = showTerminationDialog_ && !drawskip_;

    // Only a form that has been shown may be updated again.
    if (const Ref<FormBase> top = GetTopForm(); top && top->IsAlive()) top->formProcMode_ = MODE_PREUPDATE;
    // One request skips one paint. The top form has still been made ready for its next update.
    drawskip_ = false;
    Drawn();
    ResourceManager::CloseJarCache();
    DropFormsIfTerminating();
}

void FormManagerBase::Paint() {
    Canvas& canvas = Canvas::GetInstance();
    const auto surfaces = canvas.GetSurfaceManager();
    if (surfaces) surfaces->DoAdjustSurfaceLayout();
    const Ptr<Graphics> context = canvas.BeginPaint();
    // Without a context nothing has begun, so EndPaint is not called either.
    if (!context) return;
    Graphics& g = *context;

    canvas.ResetJoystickButtonDraw();
    // A changed surface adds to a full redraw that an edit of the stack has already asked for, and
    // does not replace it.
    drawall_ |= std::exchange(surfaceChanged_, false);
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) DrawDesktopBackground(g, canvas);
    Joystick::UpdateOnceButtons();
    if (surfaces) {
        surfaces->BeginTouchRegist(g);
        surfaces->Draw(g);
    }
    // Drawn after the surfaces but before registration ends.
    if (printForm_) DrawPrintForm(g);
    if (surfaces) {
        surfaces->EndTouchRegist(g);
        surfaces->DrawComponents(g);
    }
    DrawOverlays(g, canvas);
    canvas.EndPaint();
    Image::UnuseExpirationImages();
}

// A failure costs the rest of this picture, not the game.
void FormManagerBase::Draw(Graphics& g) {
    try {
        if (asyncRunning_) {
            // Zero means that no loading picture has been drawn yet, so the animation counts from
            // the first one and not from the start of the worker.
            if (asyncBeginTime_ == 0) asyncBeginTime_ = JSystem::CurrentTimeMillis();
            DrawLoadingPicture(g, 255, Graphics::BLACK, u"Loading");
        } else {
            DrawForms(g);
            DrawFloatingComponents(g);
        }
    } catch (const std::exception& e) {
        Faults::Note(e);
        Log::Info(e);
    }
    // Reached after a failure as well, so a form that keeps throwing does not keep the full redraw
    // raised.
    drawall_ = false;
}

// Draws from first to last, bottom up. In framework mode the range starts at the highest form that
// hides the others, and drawall_ has no effect.
void FormManagerBase::DrawForms(Graphics& g) {
    const auto forms = Snapshot();
    int first = 0;
    int last = forms.Size() - 1;
    if (Config::FRAMEWORK) {
        drawall_ = false;
        first = FindOpaqueForm(forms);
        // Forms above the waiting one are left out until the wait ends. If B waits in A, B, C,
        // last becomes 1 and C is not drawn. Without a wait the index is -1, and last stays at the
        // top.
        if (const int waiting = forms.IndexOf(GetWaitForm()); waiting >= first) last = waiting;
    }

    const Font font = g.GetFont();
    for (int i = first; i <= last; i++) {
        const Ref<FormBase>& form = forms[i];
        // A form is seen if each one above it, up to last, shows what is below. Nothing is above
        // last, so that form always passes.
        const bool isSeen = drawall_ || std::all_of(forms.begin() + i + 1, forms.begin() + last + 1,
                                                    [](const auto& above) { return above->IsShowLowerForm(); });
        // A covered form is still drawn if it fills the screen, or outside framework mode if it is
        // a main window.
        if (!isSeen && !(Config::FRAMEWORK ? form->IsFilledScreen() : form->CheckMainWindow())) continue;
        if (!form->IsAlive()) continue;
        // Each form starts with the font that was set before the loop, whatever the one below it
        // chose.
        g.SetFont(font);
        DrawForm(g, form, i == last);
    }
}

void FormManagerBase::DrawForm(Graphics& g, const Ref<FormBase>& form, bool isTop) {
    const auto surface = SurfaceManagerBase::GetCurrentSurface();
    // Forms below the top register no touches unless the surface allows it for them, and during a
    // wait none do, not even the top one.
    TouchBlock block(IsWait() || (!isTop && surface && !surface->CanForceRegistTouch(*form)));
    // Held in an optional so that the scope, when it is wanted, lasts until the form has been
    // drawn.
    std::optional<GLRenderScope> immediate;
    if (SurfaceManagerBase::IsAutoGLRender()) immediate.emplace(g);
    RunAsCurrent(form, CallMethodType::Draw, &g);
}

// Runs after the last form has been drawn, so a floating component lies over all of them, also
// over those above its own form.
void FormManagerBase::DrawFloatingComponents(Graphics& g) {
    TouchBlock block(IsWait());
    for (const auto& form : Snapshot()) {
        for (const auto& component : Array(form->GetComponents())) {
            if (component->displayMode_ == ComponentDisplayMode::Float) component->Draw(g);
        }
    }
}

void FormManagerBase::DrawLoading(Graphics& g, int screenAlpha, int screenColor, const String& text) {
    OriginScope origin(g, 0, 0, /*concat=*/asyncMethod_ != nullptr);
    DrawLoadingPicture(g, screenAlpha, screenColor, text);
}

void FormManagerBase::DrawLoadingPicture(Graphics& g, int screenAlpha, int screenColor, const String& text) const {
    const std::int64_t elapsed = JSystem::CurrentTimeMillis() - asyncBeginTime_;
    // A custom method draws the whole picture itself; alpha, colour and text are then ignored.
    if (asyncMethod_) return asyncMethod_(g, elapsed);

    // Needs a current surface, as the picture is laid out by its game size.
    SurfaceBase& surface = *SurfaceManagerBase::GetCurrentSurface();
    const int width = surface.GetGameWidth();
    const int height = surface.GetGameHeight();
    g.SetColor(screenColor);
    // At 0 the picture behind stays as it is, at 255 it is covered without blending, and values
    // between dim it.
    if (screenAlpha > 0) {
        AlphaScope dimmed(g, screenAlpha, screenAlpha < 255);
        g.FillRect(0, 0, width, height);
    }

    FontScope font(g, LOADING_FONT_SIZE);
    const int textWidth = g.StringWidth(text);
    if (const auto resource = IApplication::GetResource()) {
        // Integer division makes the icon turn in jerks of 30 degrees. After 750 ms it is at step
        // 7, so 210 degrees; after 1300 ms, step 13 wraps to 1, so 30 degrees.
        const float angle = elapsed / LOADING_ICON_STEP_MS % LOADING_ICON_STEPS * (360 / LOADING_ICON_STEPS);
        MatrixScope scaled(g, Matrix::Scale(LOADING_ICON_SCALE, LOADING_ICON_SCALE));
        MatrixScope turned(g, Matrix::Rotate(angle));
        // The x lies at the middle of the text. With a width of 240 and a text of 40, the text
        // runs from 196 to 236 and the icon is placed at 216.
        resource->DrawSeb(g, width - textWidth / 2 - LOADING_MARGIN, height - LOADING_ICON_RISE,
                          static_cast<int>(IApplication::Seb::ConnectingAnim));
    }
    g.SetColor(Graphics::WHITE);
    g.DrawString(text, width - textWidth - LOADING_MARGIN, height - LOADING_MARGIN, Graphics::ANCHOR_BOTTOM);
}

// The print form is not put on the stack, so no pass runs its life cycle; Finish and Init are
// called right here, and their results are not used. Null just finishes the old form.
void FormManagerBase::SetPrintForm(const Ref<FormBase>& form) {
    if (printForm_) DoMethod(*printForm_, CallMethodType::Finish);
    printForm_ = form;
    if (form) DoMethod(*form, CallMethodType::Init);
}

void FormManagerBase::DrawPrintForm(Graphics& g) {
    // The forms drawn before may have left an origin and a clip behind.
    g.SetOrigin(0, 0);
    g.ClearClip();
    try {
        // The local reference keeps the form alive even if its Draw replaces the print form.
        if (const Ref<FormBase> form = printForm_) DoMethod(*form, CallMethodType::Draw, &g);
    } catch (const std::exception& e) {
        Faults::Note(e);
    }
}

}  // namespace morvo
