// The paint passes of a frame: one for each pointer event, and then the repaint.

#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/profiler.h"
#include "core/text/string_util.h"
#include "graphics/offscreen.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"
#include "shell/canvas.h"
#include "shell/failure.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/screen_stack.h"
#include "shell/splash_screen.h"

namespace morvo {
namespace {

constexpr int BOOT_ERROR_FONT_SIZE = 9;  // logical
constexpr int BOOT_ERROR_X = 5;
constexpr int BOOT_ERROR_Y = 80;

void PrintDrawCalls() {
    int total = 0;
    String lines;
    for (const auto& [name, count] : Log::EndLogDrawCall()) {
        total += count;
        lines += Concat(u"\n[", StringUtil::FormatString(count, 2), u"] ", name);
    }
    Log::Info(Concat(u"========== DrawCallLog ==========\ncalls [", total, u"]", lines));
}

// From far to near, with one line for the meshes of one image at one depth.
void PrintMeshes() {
    Array<Log::MeshLog> meshes = Log::EndLogMesh();
    std::ranges::stable_sort(meshes, std::greater(), &Log::MeshLog::Z);
    String text = u"========== Mesh ==========";
    for (int i = 0; i < meshes.Size(); i++) {
        const Log::MeshLog& mesh = meshes[i];
        const bool sameRun = i > 0 && meshes[i - 1].Image == mesh.Image && meshes[i - 1].Z == mesh.Z;
        if (!sameRun) text += Concat(u"\n[", mesh.Z, u"] ", mesh.Image, u" ");
        text += Concat(u"(", mesh.X, u",", mesh.Y, u")");
    }
    Log::Info(text);
}

// False when the pass has nothing to draw.
bool TakePointerInput(host::PaintEvent event) {
    Canvas& canvas = Canvas::GetInstance();
    if (!IsAnyFingerDown()) canvas.touchCancel_ = false;
    if (event != host::PaintEvent::Repaint) canvas.OnInputUpdate();
    return event == host::PaintEvent::Repaint;
}

}  // namespace

bool IApplication::IsRendering() { return (instance_ && instance_->rendering_) || Offscreen::IsRendering(); }

void IApplication::HostPreRender() { renderBeginTime_ = JSystem::CurrentTimeMillis(); }

void IApplication::HostPaint(host::PaintEvent event) {
    LogFailureOf([&] { bootError_ ? DrawBootError() : Paint(event); });
}

void IApplication::Paint(host::PaintEvent event) {
    if (TerminateCheck() || !IsResolutionSettled()) return;
    {
        const ScopedValue rendering(rendering_, true);
        if (!splash_) ExecuteUIMethods();
        // The shell's own dialog takes the pointer, and is drawn over the application in every pass.
        const bool guiOpen = guiMode_ != GUI_MODE_NONE && !UpdateGUI();
        if (!guiOpen && (!TakePointerInput(event) || termination_)) return;
        Repaint();
    }
    if (Config::GUI_INPUTPANEL) DrawGUI();
    renderTime_ = JSystem::CurrentTimeMillis() - renderBeginTime_;
    if (Log::IsLoggingDrawCall) PrintDrawCalls();
    if (Log::IsLoggingMesh) PrintMeshes();
    if (Config::FAST_LOADER) PaceLoader();
}

void IApplication::Repaint() {
    try {
        const auto sample = Profiler::BeginSample(u"OnDraw");
        if (commonFramesUpdate_) morvo::Seb::ThisFrameRenderAnimation();
        morvo::Seb::ResetThisFrameRender();
        Graphics::InitGUIGroup();
        ScopeExit endGroup(Graphics::EndGUIGroup);
        splash_ ? DrawSplash() : OnDraw();
    } catch (const std::exception& e) {
        if (termination_) return Survive(e);
        Error(e);
        RemoveAllForms();
    }
}

// A splash that fails is over too.
void IApplication::DrawSplash() {
    const Ref<SplashScreen> splash = std::exchange(splash_, nullptr);
    Attempt([&] {
        splash->Draw();
        if (!splash->IsDisposed()) splash_ = splash;
    });
}

void IApplication::DrawBootError() const {
    Graphics::InitGUIGroup();
    ScopeExit endGroup(Graphics::EndGUIGroup);
    Graphics& g = *Canvas::GetInstance().BeginPaint();
    ScopeExit endPaint([] { Canvas::GetInstance().EndPaint(); });

    g.FillRect(0, 0, HostScreen().GetWidth(), HostScreen().GetHeight(), Graphics::BLACK);
    const FontScope font(g, ToInt(GetScaleRatio() * BOOT_ERROR_FONT_SIZE / 100));
    g.SetColor(Graphics::WHITE);
    g.DrawString(*bootError_, BOOT_ERROR_X, BOOT_ERROR_Y);
}

// Spends the rest of the frame on other threads' tasks, until they have left off for half a frame.
void IApplication::PaceLoader() {
    const int frame = Div(1000, GetFormManager()->GetTargetFps());
    std::int64_t now = JSystem::CurrentTimeMillis();
    std::int64_t lastWork = now;
    while (now >= measureCPUTime_ && now - measureCPUTime_ < frame && now - lastWork < frame / 2) {
        JThread::Sleep(1);
        const bool worked = ExecuteUIMethods() > 0;
        now = JSystem::CurrentTimeMillis();
        if (worked) lastWork = now;
    }
}

}  // namespace morvo
