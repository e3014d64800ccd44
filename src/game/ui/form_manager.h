#pragma once

#include "forms/form_manager_base.h"
#include "game/base.h"

namespace quendrast {

class SubForm;

// The game's form stack. It runs at 20 frames a second, guards talk windows against stray taps, starts each frame's
// sound effect and times the passes for the debug overlay.
class FormManager : public FormManagerBase {
public:
    static FormManager& GetInstance();
    static void Dispose();

protected:
    void PreUpdate() override;
    void Updated() override;
    void PreDraw() override;
    void Drawn() override;

private:
    FormManager();
    void GuardTalk(SubForm& talk) const;

    // The form that was on top in the previous update, and the type and speaker of the last sub-window that was.
    int lastTopFormId_ = -1;
    int lastTopFormType_ = -1;
    int lastTopFormChara_ = 0;

    std::int64_t beginUpdateTime_ = 0;
    std::int64_t beginDrawTime_ = 0;
};

}  // namespace quendrast
