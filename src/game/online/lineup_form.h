#pragma once

#include "game/ui/my_form_base.h"
#include "graphics/resource_manager.h"
#include "online/lineup/lineup_data.h"
#include "text/text_layout.h"

namespace quendrast {

// Recommends the application that MyLineup has picked. The description is revealed line by line, and only then does
// the screen take input.
class LineupForm : public MyFormBase {
public:
    static constexpr int FORMID_LINEUP = 903;
    static constexpr int TYPE_MAIN = 0;

    explicit LineupForm(int type = TYPE_MAIN) : MyFormBase(FORMID_LINEUP), type_(type) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool CheckMainWindow() override { return false; }
    String ToString() const override { return Concat(u"LineupForm:", type_); }

private:
    bool IsButtonSelected() const { return select_ >= linups_.Size(); }
    void LayOutDescription();
    void DrawDescription(Graphics& g, int left, int top);
    void DrawCloseButton(Graphics& g, int left, int top);

    int type_;
    int select_ = 0;  // an entry, or after the last one the button
    int frame_ = 0;
    Array<Ref<LineupData>> linups_;
    std::optional<TextLayout> lay_;
    Array<int> clip_;    // the heights through which the description is revealed
    bool push_ = false;  // it has been revealed
    Ref<ResourceManager> resLineupLayout_;
};

}  // namespace quendrast
