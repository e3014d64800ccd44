#pragma once

#include "core/jthread.h"
#include "game/ui/my_form_base.h"

namespace morvo {
class WebBox;
}

namespace quendrast {

// The screens that fetch an install bonus from the account server. They hand over to each other, and show nothing but
// the loading picture while a request runs.
class InstallForm : public MyFormBase, public JRunnable {
public:
    static constexpr int FORMID_INSTALL_BONUS = 905;

    static constexpr int TYPE_INSTALL_BONUS = 0;  // gets a one-time code, then gives way to types 3 and 2
    static constexpr int TYPE_NO_INSTALL = 1;     // opens the guide to the companion application
    static constexpr int TYPE_BOOT_WAIT = 2;      // trades the code for the bonus
    static constexpr int TYPE_WEB_VIEW = 3;       // shows the server's list of applications

    explicit InstallForm(int type = TYPE_INSTALL_BONUS) : MyFormBase(FORMID_INSTALL_BONUS), type_(type) {}
    static Ref<InstallForm> CreateWeb(const String& url);
    static Ref<InstallForm> MakeInstallBootWait(const String& code);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    String ToString() const override { return Concat(u"InstallForm:", type_); }
    void Run() override;

    static inline std::atomic<bool> close_ = false;  // closes the wait screen

private:
    enum ThreadType { THTYPE_INSTALL_BONUS, THTYPE_INSTALL_RECIEVE };
    enum ThreadState { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

    void ThreadStart(ThreadType type);
    void FetchCode();
    void FetchBonus() const;
    void HandOver();

    void Step();
    void UpdateInstallBonus(int step);
    void UpdateNoInstall(int step);
    void UpdateBootWait(int step);
    void UpdateWeb(int step);

    int type_;
    int processStep_ = 0;
    ThreadType threadType_ = THTYPE_INSTALL_BONUS;
    std::atomic<ThreadState> threadState_ = THSTATE_NONE;
    int threadFrame_ = 0;  // updates spent waiting for the worker
    Ref<WebBox> web_;
    String url_;
    String arg_;  // the one-time code
};

}  // namespace quendrast
