/*
 * Loads scripted events, parses script cells and starts events by id. Both the condition and the
 * action of an event are scripts, lists of number lines, and Find hands the event's id to AppData
 * to run.
 */
#include "game/data/progress/event_data.h"

#include "core/text/string_util.h"
#include "game/data/record_line.h"
#include "game/data/util.h"
#include "game/state/app_data.h"

namespace quendrast {

Array<String> EventData::stringTable_;

EventData::EventData(const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    type_ = cells.Int(2);
    termsScript_ = cells.OneScript(3);
    execsScript_ = cells.OneScript(4);
}

ScriptRef EventData::ReadScript(const String& source) {
    Script script = Util::GetInt2Array(source);
    // Readers of a script can thus count on each line having at least one number; a bad cell fails
    // while loading.
    if (script.Contains({})) throw FormatException(u"empty line in the script " + source);
    return MakeRef<Script>(std::move(script));
}

bool EventData::CheckScript(const Script& script, int scrId) { return FindAction(script, scrId) != nullptr; }

int EventData::Search(const RecordTable<EventData>& events, int id) {
    // The id is itself the index; a negative id, one past the end or an unfilled slot gives -1.
    return id >= 0 && id < events.Size() && events[id] ? id : -1;
}

void EventData::LoadStringTable(const String& src) { stringTable_ = StringUtil::Split(src, u"\n"); }

void EventData::Find() const { AppData::GetInstance().ExecEvent(id_); }

}  // namespace quendrast
