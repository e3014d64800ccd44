#pragma once

#include <functional>
#include <optional>

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullAppService;

// What core/, storage/ and the folders below the shell ask of the running application. The shell registers its own;
// without it, tasks run on the calling thread, and there is no other application, no data folder of its own, no
// replay and nobody to answer a question.
class AppService : public Service<AppService, NullAppService> {
public:
    virtual ~AppService() = default;
    // Runs a task on the UI thread and waits for it; the task's exception comes back to the caller.
    virtual void RunOnUiThread(const std::function<void()>& task) = 0;
    virtual bool IsRootApplication() = 0;
    virtual std::optional<String> GetAppProperty(const String& key) = 0;
    // The folder that holds the running application's data; nothing without one, or where it keeps none of its
    // own and the host's applies.
    virtual std::optional<String> GetDataPath() = 0;
    // Whether an input replay was asked for, and whether it has begun to record or play.
    virtual bool IsReplayRequested() = 0;
    virtual bool IsReplayRunning() = 0;
    virtual bool AskYesNo(const String& title, const String& question) = 0;
};

class NullAppService : public AppService {
public:
    void RunOnUiThread(const std::function<void()>& task) override { task(); }
    bool IsRootApplication() override { return true; }
    std::optional<String> GetAppProperty(const String&) override { return std::nullopt; }
    std::optional<String> GetDataPath() override { return std::nullopt; }
    bool IsReplayRequested() override { return false; }
    bool IsReplayRunning() override { return false; }
    bool AskYesNo(const String&, const String&) override { return false; }
};

}  // namespace morvo
