/*
 * Lets a data test build game tables from a few named cells and check records in their stored
 * form. A Columns constant gives the layout of a table, Line turns the cells that a test cares
 * about into a whole line, and Load hands such lines to the table and starts a new game on its
 * records. Save and Restore then take a record to bytes and back. The tables belong to the state
 * behind game_, so records that refer to others by id need those tables filled in the same test.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/data/record_lists.h"
#include "game/data/records.h"
#include "game/state/app_data.h"
#include "support/host_test.h"

namespace quendrast::test {

// The columns of a table in file order, each as "name" or "name=default".
struct Columns {
    StringView names;

    // A line of the table from the cells that matter to a test: "id=3 cost=120".
    String Line(StringView cells) const;
};

// The order must match the order in which a record reads its cells: a column moved or left out
// here shifts the later ones into the wrong place.
inline constexpr Columns AREAS{
    u"id name image=0 icon=0 cost=0 audience=0 difficulty=0 money=0 cap=0 ninki=0 rivals presenters titles regular=0 "
    u"defence=0 power=0 terms script flag=0"};
inline constexpr Columns ARTICLES{u"id name publisher=0 awards flag=0"};
inline constexpr Columns AWARDS{u"id name model=0 prize=0 presenter=0 terms script explain flag=0 called"};
inline constexpr Columns GENRES{
    u"id name cost=0 awards mode=0 pre aft either wrap short long slots terms script explain flag=0 called pre_kinds "
    u"aft_kinds either_kinds wrap_kinds"};
inline constexpr Columns THEMES{
    u"id name cost=0 bonus pre aft either wrap short long slots terms script explain flag=0 called pre_kinds aft_kinds "
    u"either_kinds wrap_kinds"};
inline constexpr Columns LETTERS{
    u"id name type=0 sender=-1 explain terms script failure genre=-1 theme=-1 targets flag=0"};
inline constexpr Columns LOCATIONS{
    u"id name image=0 bonus=0 cost=0 energy=0 min=0 max=0 base=0 thresholds treasures terms script talents shares "
    u"flag=0 called"};
// A default can itself be a list, as the five numbers of status show, so spaces part the columns
// and commas part the values inside a cell.
inline constexpr Columns PEOPLE{
    u"id name type=-1 gender=0 head=0 body=0 portrait=-1 height=0 salary=0 contract=0 rank=0 promising=0 speed=0 "
    u"status=10,1,2,3,4 job=-1 levels talentJob=-1 talent company headline terms script hired hireScript fired "
    u"fireScript speaker=-1 talk explain balloons agency=-1 flag=0"};
inline constexpr Columns JOBS{
    u"id name type=0 desk=0 percent=100,100,100,100,100 costs gains needs skill=-1 tags genres themes terms script "
    u"explain flag=0"};
inline constexpr Columns SKILLS{u"id name cost=0 points=0 explain caption param=-1 ratio=0 frames=0 flag=0"};
inline constexpr Columns TRAININGS{
    u"id name title level=0 levelCost=0 bonus=0 effect animation=0 cost=0 energy=0 terms script explain flag=0"};
inline constexpr Columns AGENCIES{u"id name chara=0 explain rewards exp terms script flag=0"};
inline constexpr Columns MODELS{
    u"id name flag=0 type=16 category=-1 seb=0 frame=0 width=1 depth=1 rotate=0 pose=-1 positions height=0 users=0 "
    u"explain step=0 block=0 cost=0 points=0 bonus combination=0"};
inline constexpr Columns COMMANDS{
    u"id type=2 set=-1 name shown=-1 cost=0 points=0 visible terms steps weeks=0 money=0 flag=1"};
inline constexpr Columns SETS{
    u"id name map=0 cost=0 min=0 mode=0 bgm=-1 seats=-1 x=0 y=0 room=0 marks combination=0 flag=0"};
inline constexpr Columns ITEMS{
    u"id name category=0 icon=0 stock=0 price=0 points=0 terms found bought used explain flag=0"};
inline constexpr Columns GOALS{u"id name rank=1 terms clear reward flag=0"};
inline constexpr Columns ACHIEVEMENTS{u"id name terms clear reward points=0 flag=0"};
inline constexpr Columns CARRY_OVERS{u"id name type=0 cost=0 first=0 step=0 max=0 explain events hints flag=1"};

// A game in Japanese with a fresh save and empty tables.
class RecordTest : public morvo::test::HostTest {
protected:
    RecordTest();

    // Loads a table and gives its records a new game.
    template <class T>
    static RecordTable<T>& Load(RecordTable<T>& table, Columns columns, std::initializer_list<StringView> records) {
        Array<String> lines;
        for (const StringView cells : records) lines.Add(columns.Line(cells));
        table.Load(lines);
        // This waits until the whole table is loaded, so that a record can look up a later one of
        // its own table. Other tables that it needs must be filled before the call to Load.
        for (T& record : table) record.NewGame();
        // Returning the table lets a test pick a record in the same expression, as in
        // Load(...)[0].
        return table;
    }

    // Hands out the bytes by value, so a test can keep them for a later comparison or cut them
    // short before giving them to Restore.
    static Bytes Save(const BaseData& record);
    // As loading a game does it. Expects the record to use up the bytes.
    static void Restore(BaseData& record, const Bytes& saved);

    AppData& game_;
};

}  // namespace quendrast::test
