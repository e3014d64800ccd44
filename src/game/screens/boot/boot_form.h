#pragma once

#include "core/jthread.h"
#include "game/ui/my_form_base.h"
#include "host/texture.h"

namespace morvo {
class ResourceManager;
}

namespace quendrast {

// The first screen. It opens the saves, shows the progress of the thread that loads the pack, and hands over to the
// title. Making it current again restarts the game in place.
class BootForm : public MyFormBase, public JRunnable {
public:
    static constexpr int STATE_BOOT = 0;
    static constexpr int STATE_LOAD = 2;
    static constexpr int STATE_ERROR = 4;
    static constexpr int STATE_FINISH = 5;

    // The sprites of the loading screen.
    static constexpr int RESLOAD_BG = 0;
    static constexpr int RESLOAD_COPY = 1;
    static constexpr int RESLOAD_LOAD = 2;
    static constexpr int RESLOAD_GAUGE = 3;  // a frame, and five segments in the layers above it

    BootForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    String ToString() const override;

    // The loader thread (loader.cpp).
    void Run() override;

    // The loader writes these; it sets error_ and e_ before it enters STATE_ERROR.
    std::atomic<int> state_ = STATE_BOOT;
    std::atomic<int> loadMax_ = 0;
    std::atomic<int> loadCnt_ = 0;

private:
    static constexpr int WAIT = 4;  // frames for each dot of the progress text

    void OpenSaves();
    void InitApp();
    void Init2();
    // From either thread.
    void ChangeState(int state);
    void UpdateError();
    bool ShowNotice();
    void LoadBox(Graphics& g, const String& str, int cnt, int num, int strmaxwidth);
    void PrepareTitleDrawingState();

    void Load();
    struct BankTasks;
    Ref<BankTasks> LoadBanks();
    static void AwaitBanks(const Ref<BankTasks>& tasks);
    void LoadData();
    void MakeLoadAtlas();
    void ShowLogo();

    int frame_ = 0;
    int loop_ = 0;
    std::atomic<int> bowWait_ = 0;  // how much longer the finished screen stays
    std::atomic<bool> skipLogo_ = false;
    String error_;
    std::exception_ptr e_;
    Vector<String> notices_;  // told before the title, once the load has finished
    JThread th_;
    Ref<ResourceManager> resLoad_;
    // What the logo draws the title's drawing states with, before the title needs them.
    std::shared_ptr<morvo::host::Texture> stateTarget_;
    std::shared_ptr<morvo::host::Texture> statePicture_;
    int preparedTitleStates_ = 0;
};

}  // namespace quendrast
