#pragma once

#include <optional>

#include "game/screens/studio/game_form.h"

namespace quendrast {

class Human;

// A button of the studio. It slides in, flashes when it is touched, and fades out. Its frames are ticks.
class SButton {
public:
    // A command's button has the command's type.
    static constexpr int TYPE_0 = 0;
    static constexpr int TYPE_1 = 1;
    static constexpr int TYPE_2 = 2;
    static constexpr int TYPE_3 = 3;
    static constexpr int TYPE_MAIN = 4;
    static constexpr int TYPE_BUILDCATEGORY = 5;

    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_FEEDIN = 1;
    static constexpr int STATE_FEEDOUT = 2;
    static constexpr int STATE_HIDE = 3;
    static constexpr int STATE_TOUCHED = 4;

    static constexpr int EFF_NONE = 0;
    static constexpr int EFF_NUM_UP = 1;
    static constexpr int EFF_NUM_DOWN = 2;

    static constexpr int FEED_INOUT_FRAME = 8;

    SButton() = default;
    SButton(int type, int id, String text) : type_(type), id_(id), text_(std::move(text)) {}

    void SetSize(int width, int height);
    void Update();
    void ChangeState(int state, int delayFrame = 0);
    // Hides the button, and has it slide in again after a while.
    void FeedInAfter(int delayFrame);

    bool Visible() const { return state_ != STATE_HIDE; }
    bool Active() const { return state_ == STATE_NORMAL; }
    bool IsTouched() const { return touched_; }
    int GetOffX() const { return 0; }
    int GetOffY() const;
    int GetAlpha() const;

    // An arrow that shows that the button's number has changed.
    void SetEffect(int type, int value);
    void DrawEffect(Graphics& g, int left, int top) const;

    int type_ = TYPE_0;
    int id_ = -1;  // GameForm::SBTN_MAIN_* for a main button
    String text_;
    Ptr<SCommandData> scmd_;
    int width_ = 0;
    int height_ = 0;
    int recordX_ = 0;  // where it was last drawn
    int recordY_ = 0;

    int state_ = STATE_NORMAL;
    int frame_ = 0;
    int delayState_ = STATE_NORMAL;
    int delayFrame_ = 0;
    bool touched_ = false;

    int effType_ = EFF_NONE;
    int effFrame_ = 0;
    int effValue_ = 0;
};

using SButtonList = VList<Ref<SButton>>;

// The row of main buttons and the lists of commands under them. The lists share their buttons.
struct StudioButtons {
    using ListByMainButton = FixedArray<SButtonList, GameForm::SBTN_MAIN_TYPES.Size()>;

    // The row of a shoot, which slides in, and that of the set editor, which is there at once.
    void MakeMainButtons();
    void MakeArtButtonAlone();
    // Has the next tick of the studio build the buttons anew.
    void DropLists();
    void HideSubButtons(bool spareTouched = false);
    // Opens the art panel at a category. False if that has no buttons.
    bool ShowCategory(int category);
    // Goes on to the previous (-1) or the next (1) category that has buttons.
    void StepCategory(int direction);

    std::optional<SButtonList> mainBtnList_;
    std::optional<ListByMainButton> subBtnListAll_;
    FixedArray<SButtonList, GameForm::SBTN_BUILDCATEGOLY_END> buildBtnList_;
    std::optional<SButtonList> subBtnList_;  // the list that is open
    int buildCategory_ = 0;

    // Where the art panel was left.
    int recordBuildCategory_ = 0;
    int recordSelect2_ = 0;
    int recordScrollValue2_ = 0;
};

namespace studio {

// The buttons are there while the cameras roll and while a set is arranged.
bool OffersCommands(const GameForm& form);
// Every piece of the set stands and has paid its bonuses, so the set may be left.
bool IsSetSettled();
// The GameForm::SBTN_MAIN_* of the selected main button; -1 while there is none.
int SelectedMainId(const GameForm& form);
// The selected button of the open list; null on an empty cell.
Ref<SButton> SelectedSubButton(const GameForm& form);
// Whether the shoot has room for another talent, skill or sponsor. There is always room for art.
bool HasRoomFor(int mainId);
// Closes the open list and has the main buttons slide in again, one after the other from `firstDelay` ticks on.
// A button that is still showing its press is left to finish it.
void BringBackMainButtons(GameForm& form, int firstDelay = 2);
// Asks whether to remove all art, if there is any.
bool AskToResetArt(GameForm& form);
// One of the commands that remove or move art.
bool IsArtTool(const SCommandData& scmd);
// The model that stands for an art command on its button; null for none.
Ptr<ChipModel> ShownModel(const SCommandData& scmd);
// Whether a crew member has the job for a skill, and is not playing one.
bool CanPlay(const Human& crew, const SkillData& skill);
inline int CountRows(int buttons, int columns) { return Div(buttons + columns - 1, columns); }

}  // namespace studio
}  // namespace quendrast
