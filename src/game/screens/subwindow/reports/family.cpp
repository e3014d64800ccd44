/*
 * Builds one array of the family's window types by calling each factory once, so a window declared
 * in the header stays out of the result until its call is added here.
 */
#include "game/screens/subwindow/reports/family.h"

namespace quendrast::windows {

Array<WindowType> ReportWindows() {
    return {
        NewGameWindow(),         NewGenruWindow(),        NewThemeWindow(),          GiftWindow(),
        PointGiftWindow(),       NewSetWindow(),          TopicLevelUpWindow(),      RankGoalsWindow(),
        RankUpWindow(),          FanChangeWindow(),       YearEndWindow(),           ExpoListWindow(),
        EndingWindow(),          AchievementListWindow(), AchievementRewardWindow(), CarryOverWindow(),
        CarryOverAmountWindow(),
    };
}

}  // namespace quendrast::windows
