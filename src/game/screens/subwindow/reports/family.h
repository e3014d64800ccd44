/*
 * Declares argument-free factories that each return a WindowType by value; ReportWindows calls all
 * of them to build the family's list, so adding or removing a window means editing both places.
 */
#pragma once

#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

WindowType NewGameWindow();
WindowType NewGenruWindow();
WindowType NewThemeWindow();
WindowType GiftWindow();
WindowType PointGiftWindow();
WindowType NewSetWindow();
WindowType TopicLevelUpWindow();
WindowType RankGoalsWindow();
WindowType RankUpWindow();
WindowType FanChangeWindow();
WindowType YearEndWindow();
WindowType ExpoListWindow();
WindowType AchievementListWindow();
WindowType AchievementRewardWindow();
WindowType EndingWindow();
WindowType CarryOverWindow();
WindowType CarryOverAmountWindow();

}  // namespace quendrast::windows
