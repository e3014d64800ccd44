#pragma once

#include "game/base.h"

namespace morvo {
class Property;
}

namespace quendrast {

// One of the four records that hold a game, with the summary of it that the system save keeps, so that the title
// screen need not load it.
struct SaveBox {
    static constexpr int NO_GAME = -1;
    // The date of a record that holds something, but no game that could be read when its summary was made: the title
    // lists it as damaged or unreadable. No game is dated so, as the years count from 1.
    static constexpr int UNKNOWN_GAME = 0;

    static SaveBox OfRecord(int record);
    // Throws unless the bytes are a game save.
    static Ref<Property> Parse(const Bytes& payload);

    int GetRecord() const;

    bool HasGame() const { return GetDate() != NO_GAME; }
    bool IsUnknownGame() const { return GetDate() == UNKNOWN_GAME; }
    // Year * 10000 + month * 100 + week.
    int GetDate() const;
    int GetYear() const { return GetDate() / 10'000; }
    int GetMonth() const { return GetDate() / 100 % 100; }
    int GetWeek() const { return GetDate() % 100; }
    // The year, the month and the time slot, in the player's language.
    String GetDateText() const;
    const String& GetName() const;
    std::int64_t GetMoney() const;

    // These change the system save without writing it.
    void Summarise(const Property& game) const;
    void ClearSummary() const;
    void MarkUnknownGame() const;

    int slot;
    bool autoSave;
};

inline constexpr FixedArray<SaveBox, 4> SAVE_BOXES{{{0, false}, {1, false}, {0, true}, {1, true}}};

}  // namespace quendrast
