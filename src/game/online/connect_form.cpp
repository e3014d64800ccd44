/*
 * Shows a small window with running dots while a connection is busy, either as a pushed form that
 * goes away once close_ is set, or drawn by another screen through DrawConnect. The frame counter,
 * the close flag and the pictures are static, so all instances share them.
 */
#include "game/online/connect_form.h"

#include "core/jthread.h"
#include "game/screens/surfaces/game_view.h"
#include "graphics/scopes.h"
#include "online/morvo_text.h"
#include "storage/storage.h"

namespace quendrast {
namespace {

constexpr int FRAMES_A_DOT = 4;
constexpr int DOT_STEPS = 4;
constexpr int PAUSE_MS = 50;

}  // namespace

void ConnectForm::Dispose() {
    close_ = false;
    frame_ = 0;
    resConnect_ = nullptr;
}

bool ConnectForm::Init() {
    MyFormBase::Init();
    // Loaded once and kept for later forms. The member is set only after Load, so a load that
    // throws is tried again next time.
    if (!resConnect_) {
        auto pack = MakeRef<ResourceManager>();
        pack->Load(Storage::Read(Storage::MEDIA_RESOURCE, false, u"connect.dat").value(), 3);
        resConnect_ = pack;
    }
    frame_ = 0;
    close_ = false;
    SetSoftLabel(u"", u"");
    return true;
}

bool ConnectForm::Update() {
    MyFormBase::Update();
    // Runs through 16 frames: 0 to 3 show no dot, 4 to 7 one, and 12 to 15 three.
    frame_ = (frame_ + 1) % (FRAMES_A_DOT * DOT_STEPS);
    if (close_) {
        Pop();
    } else {
        // Holds up the calling thread by 50 ms at each update while the window stays.
        JThread::Sleep(PAUSE_MS);
    }
    return true;
}

void ConnectForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    const OriginScope centred(g, (view_->GetGameWidth() - 240) / 2, (view_->GetGameHeight() - 240) / 2 + 13, false);
    const WindowFrame window = DrawWindow(g, 212, 102, u"", 5, 6, 7, WNDFLAG_BOX);
    const int x = window[WNDRET_BOX_LEFT] + window[WNDRET_BOX_WIDTH] / 2;
    const int y = window[WNDRET_BOX_TOP] + window[WNDRET_BOX_HEIGHT] / 2;
    g.DrawString(LF(u",-20"), MorvoText::LT(u"通信中") + String(frame_ / FRAMES_A_DOT, u'.'), x - 19, y - 6,
                 Graphics::ANCHOR_LEFT, Graphics::GetColorOfRGB(30, 30, 30));
}

void ConnectForm::DrawConnect(Graphics& g) try {
    // Made on the first call. If Init throws, the static stays unset and the next call tries
    // again.
    static const Ref<ConnectForm> form = [] {
        auto made = MakeRef<ConnectForm>();
        made->Init();
        return made;
    }();
    form->Draw(g);
    form->Update();
} catch (const std::exception& e) {
    Faults::Note(e);
}

}  // namespace quendrast
