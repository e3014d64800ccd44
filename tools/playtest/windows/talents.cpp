/*
 * Prepares windows about agencies, talents, sponsors, scouting and the letter corner.
 * TalentSamples gives a window type its usual subject, while TalentStates adds named variants of
 * the letter corner and its letter. The variants work by rewriting the state of the requests in
 * the running game; the two with a programme also tie the widest-titled request to it through
 * youbouId_. Samples that need a broadcast, a staff member or a person of some type stop the
 * command if there is none.
 */
#include "playtest/windows/samples.h"
#include "playtest/windows/subjects.h"

#include "playtest/scenes.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

void TakeAgency(SubForm& window) { window.zimusyo_ = Game().zimusyoData_[0]; }

void GrowCloser(SubForm& window) {
    TakeAgency(window);
    window.zimusyo_->level_ = 1;
}

void Scout(SubForm& window) {
    window.chara_ = TakeStaffMember();
    window.rokehan_ = Game().rokehanData_[1];
}

void PayBonus(SubForm& window) {
    // The window takes a list of ids rather than the person, here with a single entry.
    window.list1_ = {TakeFirstOfType(Character::TYPE_SPONSOR)->id_};
    window.text_ = TakeBroadcast()->name_;
    window.value1_ = 124;
    window.value2_ = 300;
}

void ReceiveLetter(SubForm& window) {
    window.youbou_ = Game().youbouData_[0];
    window.youbou_->state_ = YoubouData::STATE_FINDED;
    window.bangumi_ = TakeBroadcast();
}

// The result of the request that asks for the most, whose gauges take the most room.
void AnswerLongestRequest(SubForm& window) {
    const auto targets = [](const YoubouData& request) {
        // Only targets above zero count, so a request with targets 5, 0 and 2 scores 2.
        return std::ranges::count_if(request.termPoint_, [](int target) { return target > 0; });
    };
    for (YoubouData& request : Game().youbouData_) {
        // The null check makes the first request the starting pick, and the strict comparison
        // keeps the earlier one on a tie: scores of 1, 3 and 3 choose the second.
        if (!window.youbou_ || targets(request) > targets(*window.youbou_)) window.youbou_ = &request;
    }
    window.bangumi_ = TakeBroadcast();
}

// ---- The letter corner's other states ----

// Every request is open, and the one whose title takes the most room is chosen, on both the corner and its letter.
YoubouData& OpenEveryRequest(SubForm& window) {
    for (YoubouData& request : Game().youbouData_) request.ChangeState(YoubouData::STATE_FINDED);
    const auto open = YoubouData::GetYoubouList();
    const Font font;
    // Measures the text that Language::LT returns for the name, not the raw name, because the
    // widest title can differ between the two.
    const auto width = [&](int i) { return TextLayout::StringWidthF(font, Language::LT(open[i]->GetName())); };
    // Entry 0 is the starting pick and is read even if the loop never runs, so the list must hold
    // at least one request. Widths of 120, 150 and 150 give index 1.
    int widest = 0;
    for (int i = 1; i < open.Size(); i++) {
        if (width(i) > width(widest)) widest = i;
    }
    // Both fields get the same index into the open list, so one preparation serves the corner and
    // the letter alike.
    window.select_ = window.page_ = widest;
    window.youbou_ = open[widest];
    return *open[widest];
}

// The right side of an assignment is evaluated first, so the requests are opened before Commission
// begins the programme that receives the id.
void AnswerInProduction(SubForm& window) { Commission().youbouId_ = OpenEveryRequest(window).id_; }

void AnswerOnAir(SubForm& window) {
    // Taken first, so that a game without a broadcast stops before any request has been changed.
    Bangumi& programme = *TakeBroadcast();
    programme.youbouId_ = OpenEveryRequest(window).id_;
    programme.ChangeState(Bangumi::STATE_SALE);
    programme.chartIndex_ = 1;
}

void EmptyTheMailbag(int state) {
    // Gives every request the same state, whatever it was before; the callers pass the state that
    // leaves the corner empty or all answered.
    for (YoubouData& request : Game().youbouData_) request.state_ = state;
}

}  // namespace

Array<WindowState> TalentStates() {
    return {
        {SubForm::TYPE_YOUBOU_LIST, "in-production", AnswerInProduction},
        {SubForm::TYPE_YOUBOU_LIST, "on-air", AnswerOnAir},
        {SubForm::TYPE_YOUBOU_LIST, "empty", [](SubForm&) { EmptyTheMailbag(YoubouData::STATE_UNFINDED); }},
        {SubForm::TYPE_YOUBOU_LIST, "all-answered", [](SubForm&) { EmptyTheMailbag(YoubouData::STATE_CLEAR); }},
        {SubForm::TYPE_YOUBOU_INFO, "in-production", AnswerInProduction},
        {SubForm::TYPE_YOUBOU_INFO, "on-air", AnswerOnAir},
    };
}

Array<WindowSample> TalentSamples() {
    return {
        {SubForm::TYPE_TALENT_LIST, TakeAgency},
        {SubForm::TYPE_TALENT_INFO, TakeAgency},
        {SubForm::TYPE_NEW_ZIMUSYO, TakeAgency},
        {SubForm::TYPE_ZIMUSYO_SHINMITSUDO_UP, GrowCloser},
        {SubForm::TYPE_NEW_TALENT, [](SubForm& w) { w.chara_ = TakeFirstOfType(Character::TYPE_TALENT); }},
        {SubForm::TYPE_NEW_SPONSOR, [](SubForm& w) { w.chara_ = TakeFirstOfType(Character::TYPE_SPONSOR); }},
        {SubForm::TYPE_SPONSOR_BONUS, PayBonus},
        {SubForm::TYPE_NEW_ROKEHAN, Scout},
        {SubForm::TYPE_ROKEHAN_LIST, Scout},
        {SubForm::TYPE_ROKEHAN, Scout},
        {SubForm::TYPE_YOUBOU_LIST, ReceiveLetter},
        {SubForm::TYPE_YOUBOU_INFO, ReceiveLetter},
        {SubForm::TYPE_YOUBOU_KEKKA, AnswerLongestRequest},
    };
}

}  // namespace quendrast::playtest
