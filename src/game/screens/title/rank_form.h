#pragma once

#include "core/vector.h"
#include "game/data/fwd.h"
#include "game/ui/my_form_base.h"

namespace quendrast {

// The high-score screen: the best clear points on one page and the best funds on the other, over a small shoot.
class RankForm : public MyFormBase {
public:
    static constexpr int STATE_TOP = 0;

    static constexpr int PAGE_POINTS = 0;
    static constexpr int PAGE_MONEY = 1;
    static constexpr int PAGE_END = 2;

    RankForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Resume() override { return true; }
    int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
    void SetTouchValue(int /*type*/, int /*value*/) override {}
    String ToString() const override;

    int page_ = PAGE_POINTS;

private:
    void ChangeState(int state);
    void DrawScene(Graphics& g) const;
    void DrawRecord(Graphics& g) const;

    int state_ = STATE_TOP;
    int frame_ = 0;
    int chara_ = 0;  // which guest the talent is interviewing
    Vector<Ptr<Character>> staffList_;
    Ptr<Character> talent_;
};

}  // namespace quendrast
