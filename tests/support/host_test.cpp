#include "support/host_test.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <fstream>

#include "core/base.h"
#include "support/fresh_state.h"

void morvo::host::PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

// The loopback server's library is built without the thread sanitizer, which cannot see its guarded statics.
// The same goes for the threads of the software GL driver.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcpp-httplib.so\nrace:swrast_dri.so"; }

#if defined(__SANITIZE_ADDRESS__)
// The software GL driver keeps blocks in statics of its own. Unloaded after the last context, it leaves them
// unreferenced, and the leak check at exit reports them; kept loaded, they are held as they are while it runs.
[[maybe_unused]] const bool glDriverKeptLoaded =
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE) != nullptr;
#endif

namespace morvo::test {
namespace {

using desktop::PointerEvent;

desktop::HostOptions OptionsFor(const TestHostOptions& options, const std::filesystem::path& folder) {
    if (options.preferences) {
        std::filesystem::create_directories(folder / "data");
        std::ofstream(folder / "data/preferences", std::ios::binary) << *options.preferences;
    }
    for (const std::string& name : options.folders) std::filesystem::create_directories(folder / "data" / name);
    return {.dataFolder = folder / "data",
            .packFolder = options.realPack ? desktop::GetInstalledPackFolder() : folder / "pack",
            .display = options.pixels ? desktop::Display::Hidden : desktop::Display::None,
            .size = options.size,
            .virtualTime = options.realClock ? std::nullopt : std::optional(START_TIME),
            .fixedLocale = options.locale};
}

class Painter : public host::Application {
public:
    explicit Painter(std::function<void()> paint) : paint_(std::move(paint)) {}

    void HostCreate() override {}
    void HostStart() override {}
    void HostUpdate() override {}
    void HostPaint(host::PaintEvent event) override {
        if (event == host::PaintEvent::Repaint) paint_();
    }

private:
    std::function<void()> paint_;
};

MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

}  // namespace

TestHost::TestHost(const TestHostOptions& options) : host_(OptionsFor(options, folder_.GetPath())) {
    if (!options.realPlugin) host_.SetPlugin(plugin_);

    // The GL context belongs to the thread that opens it, which must not be a worker.
    host_.GetStage();
}

void TestHost::WriteAsset(StringView name, std::span<const std::uint8_t> data) {
    host_.GetFiles().Write(Concat(folder_.GetPath().u16string(), u"/pack/", name), data);
}

void TestHost::WriteAsset(StringView name, std::string_view text) {
    WriteAsset(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool TestHost::RunFrames(int count) {
    while (count-- > 0 && host_.GetEngine().Step()) {
    }
    return !host_.GetEngine().IsFinished();
}

bool TestHost::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    while (!condition()) {
        if (maxFrames-- == 0 || !RunFrames()) return condition();
    }
    return true;
}

void TestHost::PaintFrame(std::function<void()> paint) {
    Start(std::make_shared<Painter>(std::move(paint)));
    RunFrames();
    host_.GetEngine().DropApplication();
}

void TestHost::Tap(float x, float y) {
    Post(PointerEvent{PointerEvent::DOWN, x, y});
    Post(PointerEvent{PointerEvent::UP, x, y});
    RunFrames(2);
}

void TestHost::PressKey(int code) {
    Post(desktop::KeyEvent{code, true});
    Post(desktop::KeyEvent{code, false});
    RunFrames(2);
}

host::Pixel TestHost::PixelAt(int x, int y) {
    const host::Texture& screen = host_.GetStage().GetDevice().GetScreen();
    return screen.GetPixels(x, screen.GetHeight() - 1 - y, 1, 1).front();
}

HostTest::~HostTest() {
    host_.GetEngine().Finish();
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    ReleaseWhatTheHostHolds();
    EXPECT_THAT(FindChangedStatics(), testing::IsEmpty()) << "left by this test for the next";
}

testing::Matcher<host::Pixel> PixelNear(host::Pixel expected, int tolerance) { return IsNear(expected, tolerance); }

}  // namespace morvo::test
