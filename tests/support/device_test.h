#pragma once

#include "core/config.h"
#include "support/host_test.h"

namespace morvo::test {

// A test with a host, configured like a shipped build for a device.
class DeviceTest : public HostTest {
protected:
    explicit DeviceTest(const TestHostOptions& options = {}) : HostTest(options) {
        Config::Create({{Config::ENGINE_EDITOR, false}, {Config::DEBUG, false}, {Config::PRINT, false}});
    }
};

}  // namespace morvo::test
