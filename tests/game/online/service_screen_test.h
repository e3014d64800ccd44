#pragma once

#include "core/config.h"
#include "core/jthread.h"
#include "game/game_test.h"
#include "game/online/morvo_service.h"
#include "host/preferences.h"
#include "support/loopback_server.h"

namespace quendrast::test {

// The game at its title screen, with every server address leading to `server_`.
class ServiceScreenTest : public GameTest {
protected:
    explicit ServiceScreenTest(morvo::test::TestHostOptions options = {}) : GameTest(std::move(options)) {
        for (const char* key : {"servers.account", "servers.common", "servers.news"}) {
            host_.GetSettings().Set(key, server_.Url());
        }
        BootToTitle();
        Config::POST_MARK = false;
    }

    // Initialises the service client, and gives each script its replies in turn; after them it answers a bare "OK".
    // The client may be sent to another host than `server_`.
    void Serve(std::map<std::string, std::deque<std::string>> replies, std::optional<String> host = {}) {
        replies["login.php"] = {"OK\n100\n1711962000000\n77\n88\n5\n-"};
        server_.AnswerWith([replies](const httplib::Request& request) mutable {
            auto& queue = replies[request.path.substr(request.path.rfind('/') + 1)];
            if (queue.empty()) return std::string("OK\n");
            const ScopeExit used([&] { queue.pop_front(); });
            return queue.front();
        });
        const String address = host.value_or(server_.Url());
        MorvoService::GetInstance().Init(100, address, address, {}, MorvoBase::NETLEVEL_LOW);
    }

    std::vector<httplib::Request> RequestsFor(const std::string& script) {
        std::vector<httplib::Request> requests = server_.GetRequests();
        std::erase_if(requests, [&](const auto& request) { return !request.path.ends_with("/" + script); });
        return requests;
    }

    template <class Form>
    void Open(const Ref<Form>& form) {
        FormManager::GetInstance().Push(form);
        ASSERT_TRUE(RunUntilTop<Form>());
        RunFrames(2);
    }

    void Link() { host_.GetPreferences().SetString(u"USR_OBJ_ID", u"player"); }

    // Frames on the virtual clock pass far sooner than a real request, which would time out.
    bool WaitFor(const std::function<bool()>& condition) {
        return RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            return condition();
        });
    }

    // Runs `work` on a thread of its own while frames go on.
    void RunOnWorker(const std::function<void()>& work) {
        JThread worker(work);
        worker.Start();
        ASSERT_TRUE(WaitFor([&] { return !worker.IsAlive(); }));
    }

    morvo::test::LoopbackServer server_;
};

}  // namespace quendrast::test
