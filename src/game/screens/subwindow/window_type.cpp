/*
 * Gathers the rows of the window families into one array indexed by type number, built at the
 * first lookup and kept for the rest of the run, so the pointers handed out stay valid.
 */
#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {
namespace {

constexpr FixedArray FAMILIES{&GenericWindows,  &StaffWindows,   &MakingWindows, &ResultWindows,
                              &ScheduleWindows, &CompanyWindows, &TalentWindows, &ReportWindows};

Array<std::optional<WindowType>> MakeTable() {
    Array<std::optional<WindowType>> table;
    for (const auto family : FAMILIES) {
        for (const WindowType& row : family()) {
            // Numbers skipped by the growth stay empty, and FindWindowType answers null for them.
            if (!table.HasIndex(row.type)) table.Resize(row.type + 1);
            if (table[row.type]) throw InvalidOperationException(Concat(u"Two windows have the type ", row.type));
            table[row.type] = row;
        }
    }
    return table;
}

}  // namespace

Ptr<const WindowType> FindWindowType(int type) {
    static const Array<std::optional<WindowType>> table = MakeTable();
    return table.HasIndex(type) && table[type] ? &*table[type] : nullptr;
}

}  // namespace quendrast::windows
