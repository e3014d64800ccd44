/*
 * Gathers the descriptions of the company windows into one array, built anew by each call of
 * CompanyWindows; a new window of this family has to be added to it.
 */
#include "game/screens/subwindow/company/family.h"

namespace quendrast::windows {

Array<WindowType> CompanyWindows() {
    return {
        ShopCounterWindow(),
        ShopGridWindow(),
        ItemUseWindow(),
        OverviewWindow(),
        TrophyWindow(),
        PublicityWindow(),
        InvestmentGridWindow(),
        InvestmentWindow(),
        NewArtWindow(),
        NoRoomWindow(),
        ArtListWindow(),
        ArtLevelUpWindow(),
        KnowledgeExtractionWindow(),
        KnowledgeRecipientWindow(),
        KnowledgeHandOverWindow(),
    };
}

}  // namespace quendrast::windows
