#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/services/folders.h"
#include "desktop/stage.h"
#include "support/scripted_plugin.h"
#include "support/start_time.h"

namespace morvo::host {

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace morvo::host

namespace morvo::test {

struct TestHostOptions {
    bool pixels = false;  // real GL, without a display; otherwise nothing is drawn
    desktop::Size size = desktop::DEFAULT_WINDOW_SIZE;
    std::string locale = "en_US";
    bool realPack = false;    // the game's compiled pack; otherwise an empty one for `WriteAsset`
    bool realClock = false;   // on the virtual one, workers run only while frames do, or while this thread sleeps
    bool realPlugin = false;  // the desktop's own panels; otherwise `plugin_`
    std::optional<std::string> preferences;  // the preferences file as the host finds it; otherwise none
    std::vector<std::string> folders;        // folders that the host finds in its data folder, such as "preferences"
};

// Installs a host without a display, on folders of its own. Benchmarks use it as it is, tests through `HostTest`.
class TestHost {
    desktop::TemporaryFolder folder_;

public:
    explicit TestHost(const TestHostOptions& options = {});

    // Puts a file into the test's own pack, such as "Data/table.txt".
    void WriteAsset(std::u16string_view name, std::span<const std::uint8_t> data);
    void WriteAsset(std::u16string_view name, std::string_view text);

    void Start(std::shared_ptr<host::Application> application) { host_.GetEngine().Start(std::move(application)); }

    // Frames also run without an application. Returns false once the loop has finished.
    bool RunFrames(int count = 1);
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000);

    // Runs one frame in which `paint` is the repaint; for tests that start no application of their own.
    void PaintFrame(std::function<void()> paint);

    // Arrives with the next frame.
    void Post(desktop::Event event) { host_.GetStage().Post(std::move(event)); }

    // Each runs the frame of the press and the frame of the release. Positions are window pixels from the top left.
    void Tap(float x, float y);
    void PressKey(int code);

    // What has been painted so far; (x, y) counts from the top left.
    host::Bitmap ReadScreen() { return host_.GetGraphics().ReadScreen(); }
    host::Pixel PixelAt(int x, int y);

    // The labels of the last repaint, in drawing order.
    const std::vector<desktop::DrawnText>& GetTexts() { return host_.GetStage().GetFonts().GetTexts(); }

    desktop::DesktopHost host_;
    std::shared_ptr<ScriptedPlugin> plugin_ = std::make_shared<ScriptedPlugin>();
};

// A test with a host. It fails if a fault was noted that it did not take with `Faults::Take`.
class HostTest : public testing::Test, public TestHost {
protected:
    explicit HostTest(const TestHostOptions& options = {}) : TestHost(options) {}
    ~HostTest() override;
};

class GlHostTest : public HostTest {
protected:
    explicit GlHostTest(desktop::Size size = desktop::DEFAULT_WINDOW_SIZE) : HostTest({.pixels = true, .size = size}) {}
};

// For EXPECT_THAT: every channel is within `tolerance`.
testing::Matcher<host::Pixel> PixelNear(host::Pixel expected, int tolerance = 2);

}  // namespace morvo::test
