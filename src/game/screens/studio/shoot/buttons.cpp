/*
 * Builds the studio's buttons, moves their animation on tick by tick, and works out which commands
 * are offered and in how large a grid. MakeMainButtons or MakeArtButtonAlone makes the main row;
 * UpdateSubBtnList then makes a list of commands for each main button and sorts the art into
 * categories. ShowCategory opens one of these as the open list, so the sorting has to come first.
 * The lists refer to the same button objects, so a change of state made through one of them shows
 * in the others.
 */
#include "game/screens/studio/shoot/buttons.h"

#include "core/log.h"
#include "game/screens/studio/paint.h"

namespace quendrast {

using namespace studio;

namespace {

constexpr Size MAIN_BUTTON{57, 32};
constexpr Size ART_BUTTON{71, 52};
constexpr Size COMMAND_BUTTON{71, 50};
constexpr int FEED_IN_STAGGER = 2;  // ticks between two neighbours
constexpr int MIN_COLUMNS = 3;
constexpr int MAX_COLUMNS = 4;
constexpr int MAX_ROWS = 4;
constexpr int TALENT_LABEL_HEIGHT = 16;
// The second of the question's buttons. Removing the art gives up what was paid for it, so the question opens on it.
constexpr int ANSWER_NO = 1;

// Every type but EFF_NUM_UP gets the downward arrow, EFF_NONE included, so both callers rule that
// one out first.
const Ref<Seb>& EffectSprite(int type) {
    return GameSeb(type == SButton::EFF_NUM_UP ? RESGAME_EFFECT_UP : RESGAME_EFFECT_DOWN);
}

Ref<SButton> MakeButton(int type, int id, const String& text, Size size) {
    const auto button = MakeRef<SButton>(type, id, text);
    button->SetSize(size.Width, size.Height);
    return button;
}

Ref<SButton> MakeMainButton(int id) {
    return MakeButton(SButton::TYPE_MAIN, id, GameForm::SBTN_MAIN_NAMES[id], MAIN_BUTTON);
}

// The list stays empty for sponsors while the game doesn't allow them. Each button takes its
// command's type, by which the command grid later tells talents, skills and sponsors apart.
SButtonList MakeCommandButtons(int mainId) {
    SButtonList list;
    if (mainId == GameForm::SBTN_MAIN_SPONSOR && !Game().IsEnableSponsor()) return list;
    const Bangumi& bangumi = Programme();
    const int type = GameForm::SBTN_MAIN_TYPES[mainId];
    const Size size = mainId == GameForm::SBTN_MAIN_BIJUTSU ? ART_BUTTON : COMMAND_BUTTON;
    for (const auto scmd :
         SCommandData::GetSCommandList(type, *bangumi.GetSetdata(), bangumi.GetGenru(), bangumi.GetTheme())) {
        scmd->visible_ = true;
        list.Add(MakeButton(type, -1, scmd->name_, size));
        list.LastElement()->scmd_ = scmd;
    }
    return list;
}

// Whatever people use counts as a prop. -1 for a command that gets no button.
int CategoryOf(const SCommandData& scmd) {
    // A command that has a script and also a following set command is left out of the categories.
    if (!scmd.execScript_.IsEmpty() && !scmd.GetNextSetCommand(0).IsEmpty()) return -1;
    const Ptr<ChipModel> model = ShownModel(scmd);
    // Commands without a model, and models caught by the flag check, go to the props before the
    // model's own category is looked at.
    if (!model || model->Check(ChipModel::FLAG_HOME | ChipModel::FLAG_VISIT)) return GameForm::SBTN_BUILDCATEGOLY0;
    // A model without a category is logged and then dropped, as the caller takes only values from
    // 0 up.
    if (model->category_ == -1) Log::Info(Concat(u"#####  あれ？", scmd.id_, u" ", model->name_));
    return model->category_;
}

// The tools lead the props or, where there are none, the furniture.
void SortArtIntoCategories(StudioButtons& buttons, const SButtonList& art) {
    buttons.buildBtnList_ = {};
    SButtonList tools;
    for (const Ref<SButton>& button : art) {
        if (IsArtTool(*button->scmd_)) {
            tools.Add(button);
        } else if (const int category = CategoryOf(*button->scmd_); category >= 0) {
            buttons.buildBtnList_[category].Add(button);
        }
    }
    // Asked before the tools go in, as they would make the list of props look filled.
    const bool hasProps = !buttons.buildBtnList_[GameForm::SBTN_BUILDCATEGOLY0].IsEmpty();
    SButtonList& first =
        buttons.buildBtnList_[hasProps ? GameForm::SBTN_BUILDCATEGOLY0 : GameForm::SBTN_BUILDCATEGOLY1];
    // Without props and furniture the tools are left out altogether.
    if (first.IsEmpty()) return;
    // Inserting at a rising index keeps the tools in order: A and B before P and Q gives A, B, P,
    // Q.
    for (int i = 0; i < tools.Size(); i++) first.InsertElementAt(tools[i], i);
}

int GridColumns() {
    const int room = GameForm::VIEW_W - WidthOf(Com(RESCOM_DATA_BG)) - 12;
    // A room of 300 pixels holds 300 / 72 = 4 columns. Narrow screens still get 3, and wide ones
    // stop at 4.
    return std::clamp(room / (ART_BUTTON.Width + 1), MIN_COLUMNS, MAX_COLUMNS);
}

// The height between the research points and the notice bar, less the grid's own header.
int GridRoom(const GameForm& form) {
    return Screen(form).infoTop - GameForm::VIEW_Y - HeightOf(Uif(RESUIF_NOTICE)) - HeightOf(Com(RESCOM_DATA_BG)) - 31;
}

// An upright screen gives up the rows that would stay empty, to show more of the studio.
Size TrimRows(const GameForm& form, Size grid, int count) {
    const Screen screen(form);
    // A wide screen keeps its rows. Otherwise a row goes as long as the rest still holds all
    // buttons: 9 buttons in 4 by 4 fit into 3 rows (12 cells) but not into 2, so 3 remain. One row
    // is left even for an empty list.
    if (screen.width >= screen.height) return grid;
    while (grid.Height > 1 && (grid.Height - 1) * grid.Width >= count) grid.Height--;
    return grid;
}

}  // namespace

void SButton::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void SButton::Update() {
    // While a change is pending, neither the animation nor the arrow moves. The tick that brings
    // the delay to 0 makes the change and ends there.
    if (delayFrame_ >= 1) {
        if (--delayFrame_ == 0) ChangeState(delayState_);
        return;
    }
    frame_ = NextWrapping(frame_);
    // A touched button flashes for 8 ticks, fades for 8 more and then hides. The fade is tested
    // before the touch; the other way round, a touched button would go straight through to hidden
    // in one tick.
    if (frame_ >= FEED_INOUT_FRAME) {
        if (state_ == STATE_FEEDIN) ChangeState(STATE_NORMAL);
        if (state_ == STATE_FEEDOUT) ChangeState(STATE_HIDE);
        if (state_ == STATE_TOUCHED) ChangeState(STATE_FEEDOUT);
    }
    if (Active() && effType_ != EFF_NONE && ++effFrame_ >= EffectSprite(effType_)->GetMaxFrame()) effType_ = EFF_NONE;
}

// touched_ is set at once, even for a delayed change, and no state clears it again. A call without
// a delay cancels a pending change; a call with one leaves the present state in place until then.
void SButton::ChangeState(int state, int delayFrame) {
    if (state == STATE_TOUCHED) touched_ = true;
    delayFrame_ = std::max(delayFrame, 0);
    if (delayFrame_ > 0) {
        delayState_ = state;
        return;
    }
    state_ = state;
    frame_ = 0;
}

// The order counts: hiding cancels whatever was pending, so it would also cancel the slide-in if
// it came second.
void SButton::FeedInAfter(int delayFrame) {
    ChangeState(STATE_HIDE);
    ChangeState(STATE_FEEDIN, delayFrame);
}

int SButton::GetOffY() const { return state_ == STATE_FEEDIN ? Ease(height_, 0, FEED_INOUT_FRAME, frame_, 50) : 0; }

int SButton::GetAlpha() const { return state_ == STATE_FEEDIN ? Ease(10, 255, FEED_INOUT_FRAME, frame_) : 255; }

void SButton::SetEffect(int type, int value) {
    effType_ = type;
    effFrame_ = 0;
    effValue_ = value;
}

void SButton::DrawEffect(Graphics& g, int left, int top) const {
    if (Active() && effType_ != EFF_NONE) EffectSprite(effType_)->Draw(g, left + width_ / 2, top + height_, effFrame_);
}

void StudioButtons::MakeMainButtons() {
    // With a full cast the talent button is missing, so a position in the row is no longer the
    // same as an id. SelectedMainId translates between them.
    const bool castFull = Programme().GetTalentList().Size() >= Programme().GetSetdata()->GetHumanNumMax();
    mainBtnList_.emplace();
    for (int id = 0; id < GameForm::SBTN_MAIN_TYPES.Size(); id++) {
        if (id == GameForm::SBTN_MAIN_TALENT && castFull) continue;
        mainBtnList_->Add(MakeMainButton(id));
        mainBtnList_->LastElement()->FeedInAfter(FEED_IN_STAGGER * id);
    }
}

void StudioButtons::MakeArtButtonAlone() { mainBtnList_ = SButtonList{MakeMainButton(GameForm::SBTN_MAIN_BIJUTSU)}; }

// The sorted art categories stay as they are until UpdateSubBtnList sorts again.
void StudioButtons::DropLists() {
    mainBtnList_.reset();
    subBtnListAll_.reset();
    subBtnList_.reset();
}

void StudioButtons::HideSubButtons(bool spareTouched) {
    if (!subBtnList_) return;
    for (const Ref<SButton>& button : *subBtnList_) {
        if (!spareTouched || button->state_ != SButton::STATE_TOUCHED) button->ChangeState(SButton::STATE_HIDE);
    }
}

bool StudioButtons::ShowCategory(int category) {
    // Refuses before anything changes, so the open category stays open.
    if (buildBtnList_[category].IsEmpty()) return false;
    buildCategory_ = category;
    subBtnList_ = buildBtnList_[category];
    return true;
}

// Tries the neighbours in turn and wraps around at the ends. If category 1 is open and 2 is empty,
// a step of 1 ends at 3. The last try is the open category itself.
void StudioButtons::StepCategory(int direction) {
    for (int steps = 1; steps <= buildBtnList_.Size(); steps++) {
        if (ShowCategory(Wrap(buildCategory_ + direction * steps, buildBtnList_.Size()))) return;
    }
}

void GameForm::ClearButtonState() {
    *buttons_ = {};
    scrollValue2_ = 0;
}

// Leaves the open list alone, which goes on holding the old buttons until a list is opened anew.
void GameForm::UpdateSubBtnList() {
    auto& lists = buttons_->subBtnListAll_.emplace();
    for (int id = 0; id < lists.Size(); id++) lists[id] = MakeCommandButtons(id);
    SortArtIntoCategories(*buttons_, lists[SBTN_MAIN_BIJUTSU]);
}

// One hidden or touched button is enough to make the list count as not open, so a list that still
// waits to slide in doesn't count either.
bool GameForm::IsOpenCommand() const {
    return buttons_->subBtnList_ && !AnyOf(*buttons_->subBtnList_, [](const Ref<SButton>& button) {
               return button->state_ == SButton::STATE_HIDE || button->state_ == SButton::STATE_TOUCHED;
           });
}

Size GameForm::GetBijutsuBtnSize() const {
    const Size grid(GridColumns(), std::clamp(GridRoom(*this) / (ART_BUTTON.Height + 1), 2, MAX_ROWS));
    // With 2 rows, or before the commands are made, there is nothing to trim.
    if (grid.Height < 3 || !buttons_->subBtnListAll_) return grid;
    FixedArray<int, SBTN_BUILDCATEGOLY_END> counts{};
    for (const Ref<SButton>& button : (*buttons_->subBtnListAll_)[SBTN_MAIN_BIJUTSU]) {
        const Ptr<ChipModel> model = button->scmd_->GetModel();
        // Commands without a model and models with category -1 both count towards category 0.
        counts[model ? std::max(model->category_, 0) : 0]++;
    }
    // Trimming goes by the fullest category, so the panel keeps its size when the player changes
    // tabs.
    return TrimRows(*this, grid, *std::max_element(counts.begin(), counts.end()));
}

Size GameForm::GetSubBtnSize() const {
    const int mainId = SelectedMainId(*this);
    const int room = GridRoom(*this) - (mainId == SBTN_MAIN_TALENT ? TALENT_LABEL_HEIGHT : 0);
    const int pitch = COMMAND_BUTTON.Height + (mainId == SBTN_MAIN_STAFF ? 3 : 1);
    const int count = buttons_->subBtnList_ ? buttons_->subBtnList_->Size() : 0;
    const int columns = GridColumns();
    // More buttons than columns ask for at least 2 rows, however little room there is. With 180
    // pixels and a pitch of 51 there are 3.
    return TrimRows(*this, {columns, std::clamp(room / pitch, count > columns ? 2 : 1, MAX_ROWS)}, count);
}

namespace studio {

int SelectedMainId(const GameForm& form) {
    // select_ is a position in the row, not an id; without a row or outside it the answer is -1.
    const auto& row = form.buttons_->mainBtnList_;
    return row && row->HasIndex(form.select_) ? (*row)[form.select_]->id_ : -1;
}

Ref<SButton> SelectedSubButton(const GameForm& form) {
    const auto& list = form.buttons_->subBtnList_;
    return list && list->HasIndex(form.select2_) ? (*list)[form.select2_] : nullptr;
}

bool HasRoomFor(int mainId) {
    const Bangumi& bangumi = Programme();
    switch (mainId) {
        case GameForm::SBTN_MAIN_TALENT: return Stage().humans_[Human::TYPE_S_TALENT].Size() < bangumi.GetHumanNumMax();
        case GameForm::SBTN_MAIN_STAFF: return bangumi.GetEffStaffHumanCount() >= 1;
        case GameForm::SBTN_MAIN_SPONSOR: return bangumi.GetSponsorNum() < SaveInt(SAVEI_CM_NUM);
        default: return true;
    }
}

void BringBackMainButtons(GameForm& form, int firstDelay) {
    form.buttons_->subBtnList_.reset();
    // Without a main row this is an empty list, and only the commands are rebuilt.
    const SButtonList buttons = form.buttons_->mainBtnList_.value_or(SButtonList());
    for (int i = 0; i < buttons.Size(); i++) {
        if (buttons[i]->state_ != SButton::STATE_TOUCHED) buttons[i]->FeedInAfter(firstDelay + FEED_IN_STAGGER * i);
    }
    form.UpdateSubBtnList();
}

bool AskToResetArt(GameForm& form) {
    // With no art to remove, the answer is true at once and no dialog opens.
    if (Programme().GetSetdata()->extendScmd_.IsEmpty()) return true;
    form.dialog_ =
        SubForm::MakeDialog(MyFormBase::LT(u"美術をすべて撤去しますか？"), SubForm::BUTTONSTR_HAI_IIE, ANSWER_NO);
    form.dialog_->dialogId_ = GameForm::DLGID_RSET_CONFIRM;
    return form.Push(form.dialog_);
}

bool IsArtTool(const SCommandData& scmd) {
    return SCommandData::SCMD_BUILD_TEKKYO <= scmd.id_ && scmd.id_ <= SCommandData::SCMD_BUILD_REPLACE;
}

Ptr<ChipModel> ShownModel(const SCommandData& scmd) {
    const Ptr<ChipModel> stand = scmd.GetRefModel();
    return stand ? stand : scmd.GetModel();
}

// The character must exist, but the job may be null, and then the answer is no.
bool CanPlay(const Human& crew, const SkillData& skill) {
    const Ptr<JobData> job = crew.GetCharacter()->GetJob();
    return !crew.skill_ && job && job->skill_ == skill.id_;
}

}  // namespace studio
}  // namespace quendrast
