// The list of talents who can host the planned programme. list2_ is its present cast.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/making/family.h"
#include "game/screens/subwindow/making/marks.h"
#include "game/screens/subwindow/making/production.h"

namespace quendrast::windows {
namespace {

constexpr int PLACES = SubForm::SHOW_LIST_NUM_5;
constexpr int PITCH = 17;
constexpr int ROWS_TOP = 3;  // from the box's top
constexpr int PANEL_HEIGHT = 32;
// The rows' middle column, from the box's right: the aptitude word's span, which holds "Normal" at its type, or the
// centre of the fame.
constexpr int MARK_LEFT = 93;
constexpr int MARK_WIDTH = 44;
constexpr int FAME_CENTER = 75;

// The label of the chosen talent's fit stands right under its row, in line with the name, and the rows after it make
// way, so that it covers no row's name or figures however long the genre's or the theme's name. It has no tail, which
// would reach into the letters of the name.
constexpr int LABEL_INDENT = 24;
constexpr int LABEL_ROOM = 18;

void MakeTalentSelectList(SubForm& form) {
    const auto isNew = [](int id) { return Game().characters_[id]->new_; };
    form.qlist1_ = Paginate(OrderChoices(form.list2_, IdsOf(Character::GetTalentList(true)), isNew), PLACES);
}

void Init(SubForm& form) {
    MakeTalentSelectList(form);
    form.newFlag_ = Array<bool>(Game().characters_.Size());
}

void Update(SubForm& form) {
    RunOnce(EventData::ID_HAZIMETE_TALENT_SENTAKU);
    MovePagedCursorAcross(form);
    if (SelectPressed() && GetPagedEntry(form) != EMPTY_PLACE) {
        form.Pop(GetPagedEntry(form));
    } else if (!CloseOnBack(form)) {
        UpdateViewSwitch(SAVEI_KIRIKAE_MODE);
    }
}

void Finish(SubForm& form) { ClearNewMarks(Game().characters_, form.newFlag_); }

bool IsFitKnown(const SubForm& form, const JobData& job) {
    return job.findGenruBonus_[form.genru_->id_] || job.findThemeBonus_[form.theme_->id_];
}

Verdict GetAptitude(const SubForm& form, const JobData& job) {
    if (!IsFitKnown(form, job)) return {u"初", GUtil::COLOR_GRAY};
    const int fit = job.GetKnownTokui(*form.genru_, *form.theme_);
    return {fit > 0 ? u"得意" : fit < 0 ? u"苦手" : u"普通", GetMarkColor(fit)};
}

// The talent under the cursor cheers.
void DrawFigure(Graphics& g, const ListRow& row, const Character& talent) {
    const ClipScope waist(g, 0, 0, SCREEN_SIZE, row.rect.GetBottom() - 4);
    if (row.selected) {
        Game().DrawHuman(g, row.rect.X + 11, row.middle + 16.5f, RESBODY_S_YOROKOBU_R,
                         GetLastPoseFrame(RESBODY_S_YOROKOBU_R), talent.id_);
    } else {
        DrawPortrait(g, talent.id_, row.rect.X + 11, row.middle + 6.5f);
    }
}

void DrawTalent(Graphics& g, SubForm& form, const Edges& box, const ListRow& row, const Character& talent) {
    DrawFigure(g, row, talent);
    if (ShowsMarks()) {
        const Verdict aptitude = GetAptitude(form, *talent.GetJob());
        DrawLabelIn(g, aptitude.word, box.right - MARK_LEFT, row.middle, MARK_WIDTH, aptitude.color, CENTER_MIDDLE);
    } else {
        Character::DrawNinkiRank(g, box.right - FAME_CENTER, row.middle, talent.GetNinki(true), CENTER_MIDDLE);
    }
    const int ink = GetRowInk(row.selected);
    DrawLabel(g, MoneyText(talent.GetSyutuenRyou(true)), row.rect.GetRight() - 6, row.middle, ink, RIGHT_MIDDLE);
    DrawLabelIn(g, talent.name_, row.rect.X + 24, row.middle, 90, ink, LEFT_MIDDLE);
    // A pixel left of where the portrait's column would put it, so that it does not press against the name.
    DrawNewMark(g, form, talent, row.rect.X + 5, row.rect.Y - 3);
}

// The rows on the page, those after the chosen one lowered by the room of its label.
Array<ListRow> GetRows(const SubForm& form, const Edges& box) {
    Array<ListRow> rows = GetListRows(form, {box.left, box.top + ROWS_TOP, box.width, PITCH}, PITCH, PLACES, PLACES);
    const bool labelled = GetPagedEntry(form) != EMPTY_PLACE;
    for (ListRow& row : rows) {
        if (!labelled || row.index <= form.select_) continue;
        row.rect.Y += LABEL_ROOM;
        row.middle += LABEL_ROOM;
    }
    return rows;
}

void DrawFitLabel(Graphics& g, const SubForm& form, const ListRow& row, const Character& talent) {
    Game().DrawFukiBtmBar4TalentSelect(g, row.rect.X + LABEL_INDENT, row.rect.GetBottom(), talent, *form.genru_,
                                       *form.theme_, {.pointing = false});
}

// The agency, the job and its tags.
void DrawPanel(Graphics& g, const SubForm& form, const Edges& box, const Character& talent) {
    const JobData& job = *talent.GetJob();
    Rect line{box.left + 5, box.bottom - PANEL_HEIGHT, box.width - 10, 16};
    const Array<Rect> cells = GUtil::SplitRectH(line, 5, 2);
    const int middle = line.GetCenter().Y;
    if (const Ptr<ZimusyoData> agency = talent.GetZimusyo()) {
        DrawLabelIn(g, agency->name_, cells[0].X, middle, cells[0].Width, BLACK, CENTER_MIDDLE);
    }
    const int jobColor = IsFitKnown(form, job) ? job.GetColorJob(*form.genru_, *form.theme_) : GUtil::COLOR_GRAY;
    DrawLabelIn(g, job.name_, cells[1].X, middle, cells[1].Width, jobColor, CENTER_MIDDLE);
    line.Y += line.Height;
    DrawTalentTags(g, line, job, *form.genru_, *form.theme_);
}

void Draw(SubForm& form, Graphics& g) {
    const Window window = DrawStandardWindow(
        g, form, {.title = u"司会を選択", .bottom = 8, .page = form.page_, .pages = form.qlist1_.Size()});
    const Edges& box = window.box;
    DrawTalentHeadings(g, window, 0, ShowsMarks() ? u"得意" : u"人気");
    const int entry = GetPagedEntry(form);
    const Array<ListRow> rows = GetRows(form, box);
    for (const ListRow& row : rows) {
        DrawSelectionBar(g, row, 23, 28);
        if (IsFilledPlace(form, row.index)) AddRowTouch(g, row, 0, 0, TouchOption::FLAG_MARKER);
        const int shown = form.qlist1_[form.page_][row.index];
        if (shown != EMPTY_PLACE) DrawTalent(g, form, box, row, *Game().characters_[shown]);
    }
    for (const ListRow& row : rows) {
        if (!row.selected) continue;
        if (entry != EMPTY_PLACE) {
            DrawFitLabel(g, form, row, *Game().characters_[entry]);
            // A tap on the label chooses its talent, as a second tap on the row does: the label stands where the row
            // after it stood, on which the first tap may have fallen. An area of its own, without the marker, whose
            // pulse grows with the area and would reach over the rows beside a taller one.
            const Rect label{row.rect.X, row.rect.GetBottom(), row.rect.Width, LABEL_ROOM};
            AddRowTouch(g, {row.index, label, label.GetCenter().Y, true});
        }
        if (form.Active()) DrawCursor(g, row.rect.X - 12, row.middle);
    }
    DrawBoxRule(g, window, PANEL_HEIGHT);
    if (entry != EMPTY_PLACE) DrawPanel(g, form, box, *Game().characters_[entry]);
    DrawCostNotice(g, form, window, GetPlanCost(form.genru_, form.theme_, form.rokehan_, {entry}));
}

}  // namespace

WindowType HostListWindow() {
    return {.type = SubForm::TYPE_TALENT_SELECT_LIST,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .finish = Finish,
            .softKeys = {SOFT_KIRIKAE, SOFT_MODORU},
            .placement = Placement::Planning};
}

}  // namespace quendrast::windows
