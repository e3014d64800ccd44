#include "game/application.h"
#include "game/screens/subwindow/kits/game.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "playtest/game_commands.h"
#include "playtest/key_names.h"
#include "playtest/playtest.h"
#include "playtest/screens.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

using windows::Game;

// Long enough for every window's opening to have played, so that select would act.
constexpr int SETTLE_FRAMES = 300;
constexpr int AFTER_FRAMES = 5;

// The windows whose way back asks first, with what they ask.
const std::map<int, String> ASKS_TO_LEAVE{
    {SubForm::TYPE_STAFF_KOYOU, u"今回の募集を締め切りますか？"},
    {SubForm::TYPE_KIKAKU_SELECT, u"番組制作を中止します"},
    {SubForm::TYPE_SET_SELECT, u"番組制作を中止します"},
    {SubForm::TYPE_FENRO_LIST, u"出展を見送りますか？"},
    {SubForm::TYPE_ITEM_HENGE_CHARA, u"知識を渡すのをやめますか？"},
};

// Windows that only inform, whose pages the back key turns as select does.
const std::set<int> READS_ON{SubForm::TYPE_EVENT, SubForm::TYPE_USE_TECHNOROGY, SubForm::TYPE_HOUSOU_KEKKA,
                             SubForm::TYPE_GET_ZISSEKI, SubForm::TYPE_TYUUMOKU_TALENT};
// The broadcast's result goes on to what the programme brought.
const std::set<int> HANDED_OVER{SubForm::TYPE_SPONSOR_BONUS, SubForm::TYPE_TALENT_SEITYOU, SubForm::TYPE_YOUBOU_KEKKA};

bool IsOpen(const Ref<SubForm>& window) { return FormManager::GetInstance().GetFormIndex(window.get()) >= 0; }

bool AsksToLeave(const SubForm& window, const SubForm& top) {
    return top.type_ == SubForm::TYPE_DIALOG && ASKS_TO_LEAVE.contains(window.type_) &&
           ASKS_TO_LEAVE.at(window.type_) == top.text_;
}

bool HandsOver(const SubForm& window, const SubForm& top) {
    return READS_ON.contains(window.type_) && HANDED_OVER.contains(top.type_);
}

// What Esc did that is neither going back nor nothing, in words; empty when it did one of those. Windows that are
// still opening move on by themselves, so only a settled one is watched for taking a step.
std::string PressEscape(Playtest& test, const Ref<SubForm>& window, bool settled) {
    std::string device;
    const ScopedValue noAnswer(test.dialogOperator_, [&](desktop::Panel& panel) {
        device = panel.GetTitle();
        panel.Cancel();
    });
    const std::int64_t money = Game().GetMoney();
    const int points = Game().GetPoint();
    const auto step = [&] { return std::pair(window->mode_, window->page_); };
    const auto stepBefore = step();

    test.PressKey(KeyCodeOf("escape"));
    test.RunFrames(AFTER_FRAMES);
    if (desktop::Panel* panel = test.GetPanel()) {
        device = panel->GetTitle();
        panel->Cancel();
    }
    if (!device.empty()) return "opens the device's '" + device + "'";
    if (Game().GetMoney() < money || Game().GetPoint() < points) return "spends";
    if (!IsOpen(window)) return "";
    const Ref<SubForm> top = GetTopWindow();
    if (top && top != window) {
        return AsksToLeave(*window, *top) || HandsOver(*window, *top) ? ""
                                                                      : "opens window " + std::to_string(top->type_);
    }
    if (!top) return "opens another screen";
    return !settled || step() == stepBefore || READS_ON.contains(window->type_) ? "" : "takes a step on";
}

// Presses Esc as soon as the window is open, and again once it has settled.
std::string CheckEscape(Playtest& test, int type) {
    const Ref<SubForm> window = GetTopWindow();
    if (!window || window->type_ != type) return "";  // it has closed already, or opened another over it
    for (const bool settled : {false, true}) {
        if (settled) test.RunFrames(SETTLE_FRAMES);
        if (GetTopWindow() != window) return "";
        if (std::string fault = PressEscape(test, window, settled); !fault.empty()) return fault;
    }
    return "";
}

class EscapeTest : public morvo::test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    EscapeTest() : HostTest({.locale = GetParam(), .realPack = true, .realPlugin = true}) {}
};

TEST_P(EscapeTest, InEveryWindowGoesBackOrDoesNothing) {
    std::map<int, std::string> faults;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    commands["check-escape"] = {"TYPE", "", [&](Playtest& test, Arguments& arguments) {
                                    const int type = arguments.TakeInt();
                                    if (std::string fault = CheckEscape(test, type); !fault.empty())
                                        faults[type] = fault;
                                }};
    std::string script = "scene midgame\n";
    for (int type = 0; type <= SubForm::TYPE_NOTES; type++) {
        if (SubForm::IsKnownType(type)) {
            const std::string number = std::to_string(type);
            script += "open " + number + "\ncheck-escape " + number + "\nrewind\n";
        }
    }
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), script);
    for (const auto& [type, fault] : faults) ADD_FAILURE() << "Esc in window " << type << " " << fault;
}

INSTANTIATE_TEST_SUITE_P(By, EscapeTest, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
