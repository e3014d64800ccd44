#include "desktop/render/drawing_state_warm_up.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "desktop/render/render_backend.h"

namespace morvo::desktop {
namespace {

// Ends a child that the driver holds up, whatever the reason.
constexpr unsigned CHILD_SECONDS = 10;

// One combination: a quad drawn into an opaque render target, from a texture of this shape sampled by the nearest
// texel without repeat. What counts is what the renderer tells apart: the program, the blending, the textures' formats
// and whether their sides are powers of two; not their sizes as such.
struct Combination {
    SurfaceShape texture;
    host::PipelineState state;
};

constexpr SurfaceShape SCREEN{.width = 30, .height = 50, .opaque = true, .renderTarget = true};
constexpr SurfaceShape PICTURE{.width = 6, .height = 10};       // sides that are not powers of two
constexpr SurfaceShape TALL_PICTURE{.width = 6, .height = 16};  // only its height is a power of two
constexpr SurfaceShape GLYPH_PAGE{.width = 4, .height = 4, .coverage = true};

constexpr host::PipelineState BLENDED{};
constexpr host::PipelineState UNBLENDED{.sourceColor = host::BlendFactor::One,
                                        .destinationColor = host::BlendFactor::Zero,
                                        .sourceAlpha = host::BlendFactor::One,
                                        .destinationAlpha = host::BlendFactor::Zero};

constexpr Combination BACKDROP{PICTURE, UNBLENDED};  // the backdrop's opaque tile
constexpr Combination PICTURES{PICTURE, BLENDED};
constexpr Combination GLYPHS{GLYPH_PAGE, BLENDED};
constexpr Combination TALL_PICTURES{TALL_PICTURE, BLENDED};

using Sequence = std::span<const Combination>;

// What the boot's first frame draws onto the screen, in its order: the backdrop, pictures, text, pictures again and
// pictures whose height alone is a power of two.
constexpr Combination FIRST_FRAME[] = {BACKDROP, PICTURES, GLYPHS, PICTURES, TALL_PICTURES};

// The renderer keys its cache not by the combination alone but also by what its context has built before. So the
// first three are drawn each first in a context of its own, side by side; then one context draws the whole frame in
// order, finding those three in the cache as the window's context will, and builds what follows them as that will.
// The pictures after the text are left to the window's context: it keys them apart from the same pictures before the
// text, and no windowless context here was seen to do the same.
constexpr Combination ALONE[][1] = {{BACKDROP}, {PICTURES}, {GLYPHS}};

// The textures stay until the whole sequence is drawn, as a frame's do.
void Draw(RenderBackend& backend, Surface& target, const Combination& combination,
          std::vector<std::unique_ptr<Surface>>& textures) {
    Surface& texture = *textures.emplace_back(backend.CreateSurface(combination.texture));
    texture.SetSampling(false, false);
    const auto w = static_cast<float>(SCREEN.width);
    const auto h = static_cast<float>(SCREEN.height);
    constexpr host::Color WHITE{1, 1, 1, 1};
    const host::Vertex corners[] = {
        {0, 0, 0, 0, 0, WHITE}, {w, 0, 0, 1, 0, WHITE}, {0, h, 0, 0, 1, WHITE}, {w, h, 0, 1, 1, WHITE}};
    constexpr std::uint32_t TRIANGLES[] = {0, 1, 2, 2, 1, 3};
    backend.Draw({.target = &target,
                  .texture = &texture,
                  .state = combination.state,
                  .vertices = corners,
                  .indices = TRIANGLES});
}

// A GL ES 3.0 context without a window or surface, current on this thread while it lives.
class WindowlessContext {
public:
    explicit WindowlessContext(EGLDisplay display) : display_(display) {
        constexpr EGLint ATTRIBUTES[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        if (!eglBindAPI(EGL_OPENGL_ES_API)) return;
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ATTRIBUTES);
        if (context_ == EGL_NO_CONTEXT) return;
        current_ = eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    }
    ~WindowlessContext() {
        if (current_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        eglReleaseThread();
    }
    WindowlessContext(const WindowlessContext&) = delete;

    bool IsCurrent() const { return current_; }

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
    bool current_ = false;
};

// Nothing here may reach the player: a failure only means that the window's context builds the code itself.
void DrawAll(EGLDisplay display, Sequence combinations) {
    try {
        const WindowlessContext context(display);
        if (!context.IsCurrent()) return;
        const std::unique_ptr<RenderBackend> backend = MakeGlBackend();
        const std::unique_ptr<Surface> screen = backend->CreateSurface(SCREEN);
        std::vector<std::unique_ptr<Surface>> textures;
        for (const Combination& combination : combinations) Draw(*backend, *screen, combination, textures);
        backend->Finish();
    } catch (const std::exception&) {
    }
}

// The display is opened once, loading the driver, and closed when every thread has drawn, which also waits until the
// renderer has written its cache.
void WarmUp() {
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return;
    if (eglInitialize(display, nullptr, nullptr)) {
        std::vector<std::thread> helpers;
        try {
            for (const Sequence alone : std::span(ALONE).subspan(1)) helpers.emplace_back(DrawAll, display, alone);
        } catch (const std::exception&) {
        }
        DrawAll(display, ALONE[0]);
        for (std::thread& helper : helpers) helper.join();
        DrawAll(display, FIRST_FRAME);
    }
    eglTerminate(display);
    eglReleaseThread();
}

// The child never returns into the game's code, which would run on in two copies. It lets go of the game's descriptors
// before anything else, as a game killed meanwhile would otherwise leave its data folder locked; a game that went
// before the child asked to be ended with it has left the child to another parent.
[[noreturn]] void RunChild(pid_t game) {
    closefrom(STDERR_FILENO + 1);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) _exit(EXIT_SUCCESS);
    alarm(CHILD_SECONDS);
    try {
        WarmUp();
    } catch (const std::exception&) {
    }
    _exit(EXIT_SUCCESS);
}

// A signal that the game handles may interrupt the wait.
void Reap(pid_t child) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

DrawingStateWarmUp::DrawingStateWarmUp() {
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child == 0) RunChild(game);
    if (child > 0) reaper_ = std::jthread(Reap, child);
}

}  // namespace morvo::desktop
