#pragma once

#include "game/data/base_data.h"
#include "game/data/progress/event_ids.h"
#include "game/data/record_table.h"

namespace quendrast {

// A scripted event of "events.txt". How often each has run is kept in AppData::eventNum_.
class EventData : public BaseData, public EventIds {
public:
    static constexpr int TYPE_SYSTEM = 0;

    // The events that start only as a letter about the newest masterpiece.
    static constexpr FixedArray<int, 17> FANLETTER_ID = {298, 299, 300, 301, 305, 306, 307, 308, 309,
                                                         310, 311, 312, 313, 321, 322, 323, 324};

    EventData() = default;
    explicit EventData(const String& src);

    // Parses a script cell: lines separated by "&", and the numbers of a line by ",".
    static ScriptRef ReadScript(const String& source);
    static bool CheckScript(const Script& script, int scrId);
    // The index of the event with that id, or -1.
    static int Search(const RecordTable<EventData>& events, int id);
    static void LoadStringTable(const String& src);

    // Runs the event.
    void Find() const;

    // The lines of "strtbl.txt", from which scripts compose texts.
    static Array<String> stringTable_;

    String name_;
    int type_ = TYPE_SYSTEM;
    ScriptRef termsScript_;
    ScriptRef execsScript_;
};

}  // namespace quendrast
