/*
 * Runs the game without a window for the fuzz targets, which share one host per process. GetHost
 * makes it on first use, with a fixed clock and locale and a temporary data folder. Web requests
 * never reach a network: a target sets the host's reply, and the next request sent takes a copy of
 * it as its finished answer. Targets that need the game call BootGame once before their inputs,
 * and report a broken expectation through Fail.
 */
#include "support/fuzz_host.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "desktop/services/folders.h"
#include "forms/form_manager_base.h"
#include "game/application.h"
#include "game/screens/title/title_form.h"
#include "host/plugin.h"
#include "host/web.h"

namespace morvo::fuzz {
namespace {

// 2024-04-01 09:00 UTC, so that every run meets the same dates.
constexpr std::int64_t START_TIME = 1'711'962'000'000;
// An upper limit, so that a boot that hangs ends in a finding instead of running on.
constexpr int BOOT_FRAMES = 5000;

// A device whose every dialog is cancelled at once.
class QuietPlugin : public host::Plugin {};

desktop::HostOptions OptionsFor(const std::filesystem::path& dataFolder) {
    return {.dataFolder = dataFolder,
            .packFolder = QUENDRAST_FUZZ_PACK_FOLDER,
            .display = desktop::Display::None,
            .virtualTime = START_TIME,
            .fixedLocale = "en_US"};
}

}  // namespace

// Finished at once, with the reply of the moment.
class FuzzHost::Answers : public host::Web {
    class Answer : public host::WebRequest {
    public:
        explicit Answer(std::vector<std::uint8_t> body) : body_(std::move(body)) {}
        bool IsDone() const override { return true; }
        std::u16string GetError() const override { return {}; }
        std::vector<std::uint8_t> GetBody() const override { return body_; }
        void Cancel() override {}

    private:
        std::vector<std::uint8_t> body_;
    };

public:
    explicit Answers(const FuzzHost& host) : host_(host) {}
    std::shared_ptr<host::WebRequest> Send(host::WebQuery) override {
        // Copied at sending, so an answer in hand keeps its body when the next input changes the
        // reply.
        return std::make_shared<Answer>(std::vector<std::uint8_t>(host_.reply.begin(), host_.reply.end()));
    }

private:
    const FuzzHost& host_;
};

// Answers gets the host while it is still being built, which works because it only keeps the
// reference until a request is sent.
FuzzHost::FuzzHost(const std::filesystem::path& dataFolder)
    : DesktopHost(OptionsFor(dataFolder)), answers_(std::make_unique<Answers>(*this)) {
    desktop::RequirePack(QUENDRAST_FUZZ_PACK_FOLDER);
    SetPlugin(std::make_shared<QuietPlugin>());
    GetStage();
}

// Defined here, where Answers is complete, as unique_ptr needs that to delete it.
FuzzHost::~FuzzHost() = default;

host::Web& FuzzHost::GetWeb() { return *answers_; }

void FuzzHost::BootGame() {
    GetEngine().Start(quendrast::CreateApplication());
    const FormManagerBase& forms = FormManagerBase::GetInstance();
    for (int frame = 0; frame < BOOT_FRAMES; frame++) {
        // The title must be on top and also past its opening, or the first input would meet a form
        // in transition.
        if (RefCast<quendrast::TitleForm>(forms.GetTopForm()) && !forms.CheckInitOrFinish()) return;
        if (!GetEngine().Step()) break;
    }
    Fail("the game did not reach its title");
}

FuzzHost& GetHost() {
    static const desktop::TemporaryFolder folder;
    // Never ended: the framework's own statics, which its end would use, are gone by the time the process ends.
    static FuzzHost* const host = std::make_unique<FuzzHost>(folder.GetPath() / "data").release();
    return *host;
}

Bytes ToBytes(const std::uint8_t* data, std::size_t size) { return Bytes(data, data + size); }

// Aborts rather than throws, because the targets catch exceptions as refused input and would
// swallow it.
void Fail(std::string_view what) {
    // A string_view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "finding: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace morvo::fuzz
