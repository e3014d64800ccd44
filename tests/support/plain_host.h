#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "core/config.h"
#include "host/host.h"
#include "host/settings.h"

namespace morvo::test {

// Settings as a test sets them, under their dotted keys.
class PlainSettings : public host::Settings {
public:
    std::u16string Get(std::string_view key, std::u16string_view fallback = {}) const override;
    void Set(std::string key, std::u16string value);

private:
    mutable std::mutex lock_;
    std::map<std::string, std::u16string, std::less<>> values_;
};

// A host of the standard library's own, for the programs that test what lies below the framework. It has files in a
// folder of its own, with the data in "data" and the pack in "pack"; a virtual clock from `START_TIME` that moves on
// only as far as the program sleeps; preferences and settings that live as long as it does; and the digests and the
// facts of a fixed machine in the United States on UTC. What lies above storage (the engine, drawing, sound, input,
// the device, the network and the database) it does not have, and it throws where one is asked for. It is the
// installed host while it lives.
class PlainHost : public host::Host {
public:
    PlainHost();
    ~PlainHost() override;
    PlainHost(const PlainHost&) = delete;
    PlainHost& operator=(const PlainHost&) = delete;

    host::Audio& GetAudio() override;
    host::Clock& GetClock() override { return *clock_; }
    host::Database& GetDatabase() override;
    host::Digest& GetDigest() override { return *digest_; }
    host::Engine& GetEngine() override;
    host::Files& GetFiles() override { return *files_; }
    host::Fonts& GetFonts() override;
    host::GraphicsDevice& GetGraphics() override;
    host::ImageCodec& GetImageCodec() override;
    host::Input& GetInput() override;
    host::Plugin& GetPlugin() override;
    host::Preferences& GetPreferences() override { return *preferences_; }
    host::RegexEngine& GetRegex() override;
    host::Screen& GetScreen() override;
    PlainSettings& GetSettings() override { return settings_; }
    host::System& GetSystem() override { return *system_; }
    host::Web& GetWeb() override;

    // Puts a file into the pack, such as "Data/table.txt".
    void WriteAsset(std::u16string_view name, std::span<const std::uint8_t> data);
    void WriteAsset(std::u16string_view name, std::string_view text);

private:
    std::filesystem::path folder_;
    std::unique_ptr<host::Clock> clock_;
    std::unique_ptr<host::Digest> digest_;
    std::unique_ptr<host::Files> files_;
    std::unique_ptr<host::Preferences> preferences_;
    PlainSettings settings_;
    std::unique_ptr<host::System> system_;
};

// A test on the plain host. It fails if a fault was noted that it did not take with `Faults::Take`, or if it left a
// watched static changed for the next.
class PlainHostTest : public testing::Test {
protected:
    ~PlainHostTest() override;

    void WriteAsset(std::u16string_view name, std::string_view text) { host_.WriteAsset(name, text); }
    void WriteAsset(std::u16string_view name, std::span<const std::uint8_t> data) { host_.WriteAsset(name, data); }

    PlainHost host_;
};

// A test on the plain host, configured like a shipped build for a device.
class PlainDeviceTest : public PlainHostTest {
protected:
    PlainDeviceTest() {
        Config::Create({{Config::ENGINE_EDITOR, false}, {Config::DEBUG, false}, {Config::PRINT, false}});
    }
};

}  // namespace morvo::test
