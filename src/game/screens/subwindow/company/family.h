/*
 * Declares the functions that describe the company windows, so that family.cpp can collect them
 * from the source files that define them; each returns its WindowType by value.
 */
#pragma once

#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

WindowType ShopCounterWindow();
WindowType ShopGridWindow();
WindowType ItemUseWindow();
WindowType OverviewWindow();
WindowType TrophyWindow();
WindowType PublicityWindow();
WindowType InvestmentGridWindow();
WindowType InvestmentWindow();
WindowType NewArtWindow();
WindowType NoRoomWindow();
WindowType ArtListWindow();
WindowType ArtLevelUpWindow();
WindowType KnowledgeExtractionWindow();
WindowType KnowledgeRecipientWindow();
WindowType KnowledgeHandOverWindow();

}  // namespace quendrast::windows
