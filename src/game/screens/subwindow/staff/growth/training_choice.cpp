// The choice of who is trained, and of their training. With value1_ set, the first sends them to a part-time job.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/staff/family.h"
#include "game/screens/subwindow/staff/staff_page.h"

namespace quendrast::windows {
namespace {

// Leads from a person to a started lesson by one or two windows. The first goes straight to
// StartTraining for a job, or else opens the menu as its child and hands over the staff list and
// the place in it. The menu can move along that list, and its last place comes back to the first
// window as the page. Both ways meet in StartTraining, which checks and takes energy and money
// before it opens the lesson.
constexpr int PART_TIME_JOB = 0;
constexpr int PLACES = SubForm::SHOW_TRAINING_H;

void StartTraining(SubForm& form, Character& person, TrainingData& training) {
    // Energy is checked before money, so a tired person is not charged. Having just enough will
    // do: 3 for a training that needs 3 leaves 0.
    if (person.energy_ < training.energy_) return RunAs(person, EventData::ID_RACK_ENERGY);
    // A job's cost is negative and some trainings may cost 0. Neither should ask for money or take
    // it.
    if (training.cost_ > 0) {
        // Leaves before the energy is taken, so a refusal for lack of money costs the person
        // nothing.
        if (!RequireMoney(form, training.cost_)) return;
        Game().SubMoney(training.cost_, REPORT_STAFF);
    }
    // Spent at the start, whereas the statuses change when the lesson is concluded.
    person.energy_ -= training.energy_;
    SubForm& lesson = Open(form, SubForm::TYPE_TRAINING);
    // The lesson rolls its outcome in Init from this person and this training, so both must be set
    // before that runs.
    lesson.chara_ = &person;
    lesson.training_ = &training;
}

// ---- The trainee ----

bool OffersWork(const SubForm& form) { return form.value1_ == 1; }

void InitTrainee(SubForm& form) {
    InitStaffPages(form);
    RunOnceAfter(EventData::ID_KYOUIKU_YUUDOU_ATO, EventData::ID_KYOUIKU_GAMEN_HIRAITA);
}

// The menu can switch to another trainee, whom this window then shows.
void UpdateTrainee(SubForm& form) {
    // The menu's tab_ began as this window's page_ and walks the same list, so it can be taken
    // back as it is. This comes before the choice is read, so that the person shown is the right
    // one.
    if (const Ref<SubForm> menu = TakeChild(form)) form.page_ = menu->tab_;
    if (!ChooseOnStaffPages(form)) {
        CloseOnBack(form);
    } else if (OffersWork(form)) {
        StartTraining(form, GetShownPerson(form), *Game().trainingData_[PART_TIME_JOB]);
    } else {
        // Opened as a child, so that TakeChild can hand it back above with the place it ended on.
        SubForm& menu = OpenChild(form, SubForm::TYPE_TRAINING_MENU);
        menu.chara_ = &GetShownPerson(form);
        menu.tabs_ = form.list1_;
        // chara_ and tab_ must mean the same person, since the menu draws the one and steps on
        // from the other.
        menu.tab_ = form.page_;
    }
}

void DrawTrainee(SubForm& form, Graphics& g) {
    StaffPageStyle style{.title = u"社員選択"};
    // The cost is known here only for a job. A trainee's cost depends on what is picked later in
    // the menu.
    if (OffersWork(form)) style.staminaCost = Game().trainingData_[PART_TIME_JOB]->energy_;
    const std::optional<Window> window = DrawStaffPage(g, form, style);
    if (!window) return;
    DrawStaffPrompt(g, *window, OffersWork(form) ? u"アルバイトする人を選びます" : u"教育する人を選びます");
    DrawStaffButton(g, form, *window, OffersWork(form) ? u"アルバイトする" : u"教育する");
}

// ---- The menu. tabs_ is the staff, and tab_ the trainee's place in it ----

Ptr<TrainingData> GetTraining(const SubForm& form) { return Game().trainingData_.OrNull(GetPagedEntry(form)); }

void InitMenu(SubForm& form) {
    // Trainings not yet found are left out, so a place on a page is not a training's id.
    // GetPagedEntry turns one into the other.
    form.qlist1_ = Paginate(FoundIds(Game().trainingData_), PLACES);
    form.newFlag_ = Array<bool>(Game().trainingData_.Size());
}

void UpdateMenu(SubForm& form) {
    MovePagedCursor(form);
    if (SelectPressed()) {
        // An empty place under the cursor gives no training, and the press then does nothing.
        if (const Ptr<TrainingData> training = GetTraining(form)) StartTraining(form, *form.chara_, *training);
    } else if (!CloseOnBack(form) && SoftKeyPressed(SOFT_NEXT)) {
        // Goes round at the end: with 3 on the staff, place 2 is followed by place 0.
        form.tab_ = Wrap(form.tab_ + 1, form.tabs_.Size());
        // Moves the person together with the place, so that the figures, the stamina and the start
        // of a training all use the new one.
        form.chara_ = Game().characters_[form.tabs_[form.tab_]];
    }
}

void FinishMenu(SubForm& form) { ClearNewMarks(Game().trainingData_, form.newFlag_); }

// With a single person the next key would lead back to the same one, so it is not offered.
SoftKeys GetMenuKeys(const SubForm& form) { return {form.tabs_.Size() >= 2 ? SOFT_NEXT : SOFT_NONE, SOFT_MODORU}; }

void DrawOffer(Graphics& g, SubForm& form, const ListRow& row, const TrainingData& training) {
    const FontScopeIf small(g, Speaks(Languages::English), 9);
    // Being too tired wins over being selected, so such a row stays gray even under the cursor.
    const int ink = form.chara_->energy_ < training.energy_ ? GRAY : row.selected ? COLOR_SELECT_TEXT : BLACK;
    constexpr int NAME_ROOM = 84;
    constexpr int MARK_GAP = 3;
    const int left = row.rect.X + 2;
    const int right = row.rect.GetRight() - 1;
    const bool free = training.cost_ < 0;
    const String price = free ? String(u"無料") : MoneyText(training.cost_);
    // Lack of money reddens the price alone. Somebody too tired as well sees a gray name beside a
    // red price.
    const int priceInk = free ? DARK_BLUE : Game().CheckMoney(training.cost_) ? ink : PURE_RED;
    DrawLabel(g, price, right, row.middle, priceInk, RIGHT_MIDDLE);
    // The mark stands beside the name, where it covers none of it nor of the price: a long name gives up room for it.
    const Ref<Seb>& newMark = ComSprite(RESCOM_NEW);
    const float markRoom = training.new_ ? MARK_GAP + WidthOf(newMark) + MARK_GAP : 0;
    // The name gets 84 or whatever the price and the mark leave, if that is less. In a row 130
    // wide between left and right, a price of 40 and a mark of 12 with its two gaps leave 72.
    const float room = std::min<float>(NAME_ROOM, right - g.StringWidthF(price) - markRoom - left);
    const float nameWidth = DrawLabelIn(g, training.name_, left, row.middle, room, ink, LEFT_MIDDLE);
    // Uses the width the name really took, so the mark follows a short name closely. The sprite's
    // own offset is taken off to centre it on the row.
    DrawNewMark(g, form, training, left + nameWidth + MARK_GAP,
                row.middle - HeightOf(newMark) / 2 - newMark->GetBRect(0).Y);
}

void DrawOffers(Graphics& g, SubForm& form, const Edges& box) {
    constexpr int PITCH = 20;
    Game().DrawBox(g, box.left, box.top, box.right - 74, box.bottom);
    // Without a page there is no qlist1_[form.page_] to read in the loop below.
    if (form.qlist1_.IsEmpty()) return;
    for (const ListRow& row : GetListRows(form, {box.left + 5, box.top + 1, 133, PITCH}, PITCH, PLACES, PLACES)) {
        DrawSelectionBar(g, row, 0, 0);
        // A last page may be partly filled. Its spare rows are drawn but take no touch.
        if (IsFilledPlace(form, row.index)) {
            AddTouch(g, GameView::ID_SLIST, row.rect, GameView::VALUE_SELECT | row.index,
                     Margins(20, 20, 5, 5, TouchOption::FLAG_MARKER));
        }
        const int entry = form.qlist1_[form.page_][row.index];
        // The empty marker is not an id, so it has to be ruled out before it is used as an index.
        if (entry != EMPTY_PLACE) DrawOffer(g, form, row, *Game().trainingData_[entry]);
        if (row.selected && form.Active()) DrawCursor(g, row.rect.X - 8, row.middle - 1);
    }
}

// The statuses, with arrows for what the training under the cursor does to them.
void DrawEffects(Graphics& g, const Edges& box, const Character& person, Ptr<const TrainingData> training) {
    Game().DrawBox(g, box.right - 72, box.top, box.right, box.bottom);
    int y = box.top + 20;
    for (const int status : TrainingData::EFFIDSTATUS) {
        DrawIcon(g, RESCOM_ICON_STATUS, box.right - 67, y, status);
        Character::DrawStatusNum(g, person.GetStatus(status), box.right - 14, y, RESNUM_NUM7, RIGHT_MIDDLE);
        // An arrow is missing in two cases: no training under the cursor, or one that gives no
        // arrow for this status.
        const auto arrow = training ? training->GetEffectSebFrameStatus(status) : std::nullopt;
        if (arrow) DrawIcon(g, arrow->seb, box.right - 11, y, arrow->frame);
        y += 16;
    }
}

// The gauge's heart keeps a gap from the word before it, which the gauge makes room for rather than shrink it.
void DrawStamina(Graphics& g, int left, int y, const Character& person, Ptr<const TrainingData> training) {
    constexpr int LEAST_LABEL_WIDTH = 28;
    constexpr int GAUGE_GAP = 2;
    const bool tired = training && training->energy_ > person.energy_;
    const String label = MyFormBase::LT(u"ｽﾀﾐﾅ");
    // A longer translation widens the label beyond 28 and pushes the gauge to the right.
    const int labelWidth = std::max(LEAST_LABEL_WIDTH, g.StringWidth(label));
    DrawLabelIn(g, label, left, y, labelWidth, RED, RIGHT_MIDDLE);
    const int gaugeRight = Game().DrawPowerGauge(g, left + labelWidth + GAUGE_GAP, y, person.energy_,
                                                 person.GetStatus(Character::STATUS_ENERGY));
    const String energy = Concat(person.energy_);
    // The number ends at 84 from the left, or further if the gauge needs it. A gauge ending at 75
    // with a number 14 wide gives 75 + 3 + 14 = 92, and the cost after it moves along.
    const int right = std::max(left + 82 + GAUGE_GAP, gaugeRight + 3 + g.StringWidth(energy));
    DrawLabel(g, energy, right, y, tired ? PURE_RED : BLACK, RIGHT_MIDDLE);
    // Negated to read as a loss, so a training that takes 5 shows -5 beside the present energy.
    if (training) DrawLabel(g, Concat(-training->energy_), right + 4, y, PURE_RED, LEFT_MIDDLE);
}

void DrawMenu(SubForm& form, Graphics& g) {
    const Character& person = *form.chara_;
    const Window window = DrawStandardWindow(g, form,
                                             {.title = u"教育内容の選択",
                                              .height = SubForm::WND_M_HEIGHT,
                                              .side = 4,
                                              .flag = 0,
                                              .page = form.page_,
                                              .pages = form.qlist1_.Size()});
    const Edges& box = window.box;
    // Places count from 0, but the player sees them from 1.
    DrawLabel(g, Text(u"ｽﾀｯﾌ<0>", form.tab_ + 1), box.left + 10, window.headerY, DARK_BLUE);
    DrawLabel(g, person.name_, 135, window.headerY, BLACK, CENTER);
    DrawOffers(g, form, box);
    DrawEffects(g, box, person, GetTraining(form));
    DrawStamina(g, box.left, window.footerY + 6, person, GetTraining(form));
    Game().DrawHuman(g, box.right - 18, window.footerY + 12, RESBODY_STAND_D,
                     Game().GetBodyFrame(RESBODY_STAND_D, form.loopCounter_), person.id_);
}

}  // namespace

WindowType TraineeChoiceWindow() {
    return MakeStaffPageRow(SubForm::TYPE_TRAINING_CHARA, InitTrainee, UpdateTrainee, DrawTrainee);
}

WindowType TrainingMenuWindow() {
    // The soft keys are worked out from the form while the menu is open, because the next key
    // depends on how many staff there are.
    return {.type = SubForm::TYPE_TRAINING_MENU,
            .init = InitMenu,
            .update = UpdateMenu,
            .draw = DrawMenu,
            .finish = FinishMenu,
            .liveSoftKeys = GetMenuKeys};
}

}  // namespace quendrast::windows
