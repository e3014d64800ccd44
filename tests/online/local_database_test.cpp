/*
 * Runs statements on a table through LocalDatabase with a text that would end the statement if it
 * were pasted in, and checks that it is stored and matched as plain text.
 */
#include "platform/local_database.h"

#include "support/device_test.h"

namespace morvo {
namespace {

using LocalDatabaseTest = test::DeviceTest;

TEST_F(LocalDatabaseTest, ValuesAndNamesCannotChangeAStatement) {
    // A table that does not exist yet counts as no match, not as an error.
    EXPECT_FALSE(LocalDatabase::ExistsSQL(u"club", u"id=1"));
    host_.GetDatabase().Execute(u"CREATE TABLE club(id INTEGER, name TEXT)");
    const String hostile = u"'); DROP TABLE club; --";
    LocalDatabase::InsertSQL(u"club", {{u"id", 1}, {u"name", hostile}});
    // Finds the row by the hostile text itself and turns its id from 1 into 2, which the select
    // below relies on.
    LocalDatabase::UpdateSQL(u"club", {{u"id", 2}}, u"name=?", {hostile});
    LocalDatabase::DeleteSQL(u"club", u"id=9; DROP TABLE club", {});
    // A table name cannot be bound like a value, so one with other characters in it is refused.
    EXPECT_THROW(LocalDatabase::DeleteSQL(u"club; --", {}, {}), ArgumentException);
    EXPECT_EQ(std::get<String>(LocalDatabase::SelectSQL(u"club", u"name", u"id=2").value()[0].at(0).second), hostile);

    LocalDatabase::DeleteSQL(u"club", u"name=?", {hostile});
    EXPECT_TRUE(LocalDatabase::SelectSQL(u"club", {}, {}).value().IsEmpty());
}

}  // namespace
}  // namespace morvo
