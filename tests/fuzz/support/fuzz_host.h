#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/base.h"
#include "desktop/desktop_host.h"

namespace morvo::fuzz {

// A host without a display, on the game's compiled pack, for one fuzz target's process. It answers every web request
// at once with `reply`, so nothing leaves the machine.
class FuzzHost : public desktop::DesktopHost {
public:
    explicit FuzzHost(const std::filesystem::path& dataFolder);
    ~FuzzHost() override;

    host::Web& GetWeb() override;

    // Starts the game and runs frames until its title is up, with the records and the pack loaded.
    void BootGame();

    Bytes reply;

private:
    class Answers;
    std::unique_ptr<Answers> answers_;
};

// Made on first use on a data folder of its own, and kept until the process ends.
FuzzHost& GetHost();

Bytes ToBytes(const std::uint8_t* data, std::size_t size);

// Reports a finding: libFuzzer keeps the input that led here.
[[noreturn]] void Fail(std::string_view what);

}  // namespace morvo::fuzz
