// The canvas's creation, and the opening and closing of paints.

#include <functional>
#include <mutex>

#include "graphics/graphics.h"
#include "graphics/offscreen.h"
#include "host/input.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/canvas/host_keyboard.h"
#include "shell/canvas/mouse_reader.h"
#include "shell/canvas/touch_reader.h"
#include "shell/iapplication.h"
#include "shell/input/steam_input_manager.h"
#include "text/font.h"

namespace morvo {
namespace {

constexpr int COARSE_DEPTH_BITS = 16;
constexpr int FINE_DEPTH_BITS = 24;
constexpr int PROBE_SIZE = 32;

// Held in a static local, so the pointer exists from the first call on, whichever code makes that
// call.
std::unique_ptr<Canvas>& Instance() {
    static std::unique_ptr<Canvas> instance;
    return instance;
}

// Both values change together, so that the screen and offscreen images use the same depth.
void SetDepthBits(int bits) { Graphics::DepthBits = Offscreen::DepthBits = bits; }

Ref<Image> MakeProbeImage(int color) {
    Ref<Image> image = Image::CreateImage(PROBE_SIZE, PROBE_SIZE, Image::Format::RGB24);
    image->Clear(color);
    return image;
}

// Draws two colours in turn, each a row lower and a depth step nearer. A coarse depth buffer loses some of them.
bool ResolvesFineDepths() {
    const Ref<Image> target = MakeProbeImage(Graphics::BLACK);
    const FixedArray stripes{MakeProbeImage(Graphics::RED), MakeProbeImage(Graphics::LIME)};
    // Runs on both returns below, the early one included.
    ScopeExit dispose([&] {
        for (const Ref<Image>& image : {stripes[1], stripes[0], target}) image->Dispose();
    });
    Offscreen::Render(target, [&](Graphics& g, Offscreen& offscreen) {
        offscreen.Clear(Graphics::BLACK);
        // Each image covers the rows from its own downwards, so when every draw wins, row 5 shows
        // image 5 and the colours alternate. If image 5 loses to image 4, rows 4 and 5 look alike,
        // which the loop below finds.
        for (int row = 0; row < PROBE_SIZE; row++) g.DrawImage(stripes[row % 2], 0, row);
        return true;
    });
    for (int row = 1; row < PROBE_SIZE; row++) {
        if (target->GetRGBPixel(PROBE_SIZE / 2, row) == target->GetRGBPixel(PROBE_SIZE / 2, row - 1)) return false;
    }
    return true;
}

}  // namespace

Canvas& Canvas::GetInstance() { return *GetInstance(true); }

// Gives null only when there is no canvas and make is false. After Dispose, a call with make true
// builds a new one.
Ptr<Canvas> Canvas::GetInstance(bool make) {
    if (make && !Instance()) {
        Instance() = std::make_unique<Canvas>(Key());
        // The canvas is stored before Init runs, so code called from there that asks for the
        // instance finds this one and does not make a second.
        Instance()->Init();
    }
    return Instance().get();
}

void Canvas::Dispose() { Instance().reset(); }

Canvas::Canvas(Key)
    : keyboard_(std::make_unique<HostKeyboard>(*this)),
      touches_(std::make_unique<TouchReader>(*this)),
      mouse_(std::make_unique<MouseReader>(*this)),
      assignedKeyCodeZL_(host::key::KEYPAD_0),
      assignedKeyCodeZR_(host::key::KEYPAD_0 + 4) {}

// Defined here, where the readers' types are complete, because unique_ptr needs that to delete
// them.
Canvas::~Canvas() = default;

void Canvas::Init() {
    defaultFont_ = std::make_unique<Font>();
    for (const char16_t* word : {u"戻る", u"Back", u"中止", u"Cancel", u"ｷｬﾝｾﾙ"}) RegistBackSoftLabel(word);
    for (const char16_t* word : {u"メニュー", u"ﾒﾆｭｰ", u"Menu"}) RegistMenuSoftLabel(word);
    InitJoystick();
    SetScreenPointer(GetWidth() / 2, GetHeight() / 2);
    keyStateSelectToAButton_ = Config::USE_FORMEDITOR || Config::FRAMEWORK;
    UpdateAdMobView();
    IApplication::RunOnUpdate(ProbeDepth);
}

void Canvas::ProbeDepth() {
    if (Config::LOWDEPTH_TEST || !MorvoPlugin::SupportsDepth24()) return SetDepthBits(COARSE_DEPTH_BITS);
    // The fine depth must be set before the probe, which draws with it. Support reported by the
    // platform is not enough: if the picture shows a loss, the coarse depth comes back.
    SetDepthBits(FINE_DEPTH_BITS);
    if (!ResolvesFineDepths()) SetDepthBits(COARSE_DEPTH_BITS);
}

void Canvas::EndPaint() { EndPaint(*graphics_, ALL_MESHES); }

// The caller's context, else the screen's, unless that is open already.
Ptr<Graphics> Canvas::OpenContext(Ptr<Graphics> g) {
    // Without a context from the caller, the result is null while the screen's one is open.
    if (g || graphics_) return g;
    // The object is made once and kept; Init prepares it again for each opening.
    if (!graphicsBuffer_) graphicsBuffer_ = MakeRef<Graphics>();
    graphics_ = graphicsBuffer_;
    graphics_->Init(nullptr);
    return graphics_;
}

void Canvas::ResetContext(Graphics& g) {
    PaintTarget::ResetContext(g);
    // Follows the base's reset, so that each context starts with the canvas's font.
    g.SetFont(*defaultFont_);
}

// The screen's context is made again for each frame.
void Canvas::CloseContext(Graphics& g) {
    PaintTarget::CloseContext(g);
    // A context that the caller brought is not disposed here; it stays the caller's.
    if (&g != graphics_.get()) return;
    g.Dispose(true);
    // Lets the next OpenContext open the screen again, while graphicsBuffer_ keeps the object
    // alive.
    graphics_ = nullptr;
}

}  // namespace morvo
