#pragma once

#include <any>
#include <atomic>
#include <map>

#include "core/jthread.h"
#include "game/ui/my_form_base.h"

namespace quendrast {

// Covers the screen with a spinner while a connection runs on a thread of its own, then hands over the outcome.
class HttpForm : public MyFormBase, public JRunnable {
public:
    static constexpr int FORMID_HTTP = 909;

    // What the connection leaves for the UI thread.
    class ResultData {
    public:
        void Add(const String& key, std::any value) { data_[key] = std::move(value); }
        bool HasKey(const String& key) const { return data_.contains(key); }
        template <class T>
        std::optional<T> Get(const String& key) const {
            return HasKey(key) ? std::optional(std::any_cast<T>(data_.at(key))) : std::nullopt;
        }
        auto begin() const { return data_.begin(); }
        auto end() const { return data_.end(); }

        bool Succeed = false;
        std::exception_ptr Exception;
        String Error;  // for the player

    private:
        std::map<String, std::any> data_;
    };
    using HttpMethod = std::function<void(HttpForm& form, ResultData& result)>;

    // `connectMethod` runs on the thread, `resultMethod` on the UI thread once the form has gone. Either may be empty.
    HttpForm(HttpMethod connectMethod, HttpMethod resultMethod);
    void SetConnectMethod(HttpMethod method) { connectMethod_ = std::move(method); }
    void SetResultMethod(HttpMethod method) { resultMethod_ = std::move(method); }

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool CheckMainWindow() override { return false; }
    String ToString() const override { return u"HttpForm"; }
    void Run() override;

    static void DrawConnect(Graphics& g);

    // Whether a failure is shown to the player, in place of going to the result method.
    bool ProcessError = true;

private:
    enum ThreadState { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

    HttpMethod connectMethod_;
    HttpMethod resultMethod_;
    ResultData resultData_;  // the thread's alone until it sets the state
    std::atomic<ThreadState> threadState_ = THSTATE_NONE;
};

}  // namespace quendrast
