#pragma once

#include "game/base.h"
#include "game/data/fwd.h"
#include "game/data/script.h"

namespace morvo {
class InputStream;
class OutputStream;
}  // namespace morvo

namespace quendrast {

// One line of a master-data table: its fixed columns, and beside them the state that it has in the running game.
class BaseData {
public:
    BaseData() = default;
    BaseData(const BaseData&) = delete;
    BaseData& operator=(const BaseData&) = delete;
    virtual ~BaseData() = default;

    // Resets the per-game state. A load runs this first, too.
    virtual void NewGame() {}
    // A table's records are saved back to back without framing, so these two must mirror each other exactly.
    virtual void Deserialize(InputStream&) {}
    virtual void Serialize(OutputStream&) const {}

    // True when any of the given bits is set in the flag word.
    bool Check(int bit) const { return (flag_ & bit) != 0; }

    int id_ = 0;
    int flag_ = 0;
};

// A record that the player has from the start or discovers during the game. It saves its state and its new mark.
class DiscoverableData : public BaseData {
public:
    static constexpr int STATE_UNFINDED = 0;
    static constexpr int STATE_FINDED = 1;

    // Found at the start of a game. The tables know this bit under both names.
    static constexpr int FLAG_INIT_FIND = 1;
    static constexpr int FLAG_INIT = FLAG_INIT_FIND;

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    // The step from unfound to found sets the new mark.
    virtual void ChangeState(int state);
    // Discovers the record. `popup` is handed to the find script of the records that have one.
    virtual void Find(bool popup = true);

    bool IsFound() const { return state_ == STATE_FINDED; }

    int state_ = STATE_UNFINDED;
    bool new_ = false;  // cleared by the window that shows the record

protected:
    // The new game of the tables whose starting records do not count as new.
    void NewGameWithoutMark();
    // For the tables that save their state but not their mark.
    void ReadState(InputStream& stream);
    void WriteState(OutputStream& os) const;
};

// A discoverable record that announces itself with a script, which gets the record's name as its text.
class AnnouncedData : public DiscoverableData {
public:
    // Runs the find script on every call, even when the record was found before.
    void Find(bool popup = true) override;
    // What the find script's "<0>" says.
    virtual const String& GetFindArgument() const { return name_; }

    String name_;
    ScriptRef termsScript_;  // when to discover it; never, if empty
    ScriptRef findsScript_;
};

// An amount that belongs to one programme parameter.
struct ParamValue {
    int param = 0;
    int value = 0;

    bool operator==(const ParamValue&) const = default;
};

}  // namespace quendrast
