/*
 * Runs one set of rename and delete checks against three tables of finished work: conversions,
 * compressions and edits. families() wraps the save, update, delete and lookup functions of each
 * service in a common struct, so a test loops over the tables and takes the same steps on each.
 * Results are read back with SELECT * on the database file, which lets a test compare whole tables
 * and notice a change in a column it did not touch.
 */
#include "service/app/services/completedrows.h"

#include <gtest/gtest.h>

#include <functional>

#include "finishedworkfixture.h"
#include "service/app/services/compressionservice/compressioncompleted.h"
#include "service/app/services/convertservice/convertcompleted.h"
#include "service/app/services/editservice/editedlist.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// One list of finished work as its rename and delete routes reach it.
struct Family {
    // Joined into the SQL text as an identifier, which a bound parameter cannot supply.
    const char* table;
    // Returns an error text that is empty on success, as update does.
    std::function<std::string(const std::string& outputPath)> save;
    std::function<std::string(int64_t, const services::ColumnValues&)> update;
    std::function<void(const std::vector<int64_t>&)> remove;
    std::function<bool(int64_t)> exists;
};

std::vector<Family> families()
{
    return {
        {"convert_completed",
         [](const std::string& path) {
             convertservice::FinishedConversion conversion;
             conversion.OutputPath = path;
             // The path doubles as the record's identifier. The delete test saves one path three
             // times and expects three rows, so a repeated identifier must not be rejected or
             // merged.
             conversion.Uuid = path;
             return convertservice::SaveConvertCompletedInfo(conversion);
         },
         convertservice::UpdatesConvertCompletedById, convertservice::DeleteConvertCompleted,
         [](int64_t id) { return convertservice::GetConvertedInfoById(id).has_value(); }},
        {"compression_completed",
         [](const std::string& path) {
             compressionservice::FinishedCompression compression;
             compression.OutputPath = path;
             compression.CompressionId = path;
             return compressionservice::SaveCompressionCompletedInfo(compression);
         },
         compressionservice::UpdatesCompressionCompletedById, compressionservice::DeleteCompressionCompletedInfo,
         [](int64_t id) { return compressionservice::GetCompressionCompletedById(id).has_value(); }},
        {"edited_list",
         [](const std::string& path) {
             editservice::FinishedEdit edit;
             edit.OutputPath = path;
             edit.Uuid = path;
             return editservice::SaveEditCompletedInfo(edit);
         },
         editservice::UpdatesEditedById, editservice::DeleteEditedInfo,
         [](int64_t id) { return editservice::GetEditedInfoById(id).has_value(); }},
    };
}

class CompletedRowsTest : public FinishedWorkTest {
protected:
    Rows rows(const Family& family) const
    {
        // Ordering by id lets the tests take row 0 as the lowest id.
        return presetfixture::rowsOf(databasePath_, std::string("SELECT * FROM ") + family.table + " ORDER BY id");
    }

    int fileNameColumn(const Family& family) const
    {
        SQLite::Database database(databasePath_, SQLite::OPEN_READONLY);
        SQLite::Statement query(database, std::string("SELECT * FROM ") + family.table);
        // Cells of SELECT * are reached by position, so the position is asked of the table itself.
        // The names are known once the statement is prepared, so no row has to be fetched.
        return query.getColumnIndex("file_name");
    }
};

TEST_F(CompletedRowsTest, ARenameChangesTheFileNameAndNothingElse)
{
    std::string first = output("mp3_1s.mp3", "first.mp3");
    std::string second = output("mp3_1s.mp3", "second.mp3");
    for (const Family& family : families()) {
        SCOPED_TRACE(family.table);
        ASSERT_EQ(family.save(first), "");
        ASSERT_EQ(family.save(second), "");
        Rows before = rows(family);
        ASSERT_EQ(before.size(), 2u);
        int64_t id = std::stoll(before[0][0]);

        // Both kinds of quote and a semicolon have to arrive in the cell unchanged, which holds
        // only if the name is treated as a value and not as SQL.
        const std::string renamed = "it's \"new\"; DROP TABLE x.mp3";
        ASSERT_EQ(family.update(id, {{"file_name", renamed}}), "");
        Rows after = rows(family);
        // The expected table is the old one with a single cell replaced, so an altered timestamp
        // or a change to the second row fails the comparison.
        Rows expected = before;
        expected[0][fileNameColumn(family)] = renamed;
        EXPECT_EQ(after, expected);

        // Every other column, and every map that holds one, is refused whole.
        const services::ColumnValues refused[] = {
            {{"thumbnail", "/tmp/x.jpg"}},
            {{"file_name", "other.mp3"}, {"updated", "2000-01-01 00:00:00"}},
            {{"file_name = 'x', file_dir", "/etc"}},
            {{"id", "7"}},
        };
        // The second map also holds file_name, which is accepted on its own. The table comparison
        // after the loop shows that this part was not applied either.
        for (const services::ColumnValues& columns : refused) {
            EXPECT_NE(family.update(id, columns), "") << columns.begin()->first;
        }
        // An id without a row is no error: the call returns an empty text and changes nothing.
        EXPECT_EQ(family.update(id + 100, {{"file_name", "nobody.mp3"}}), "");
        EXPECT_EQ(rows(family), expected);
    }
}

TEST_F(CompletedRowsTest, DeleteRemovesTheListedRowsOnly)
{
    std::string path = output("mp3_1s.mp3", "song.mp3");
    for (const Family& family : families()) {
        SCOPED_TRACE(family.table);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(family.save(path), "");
        }
        Rows saved = rows(family);
        ASSERT_EQ(saved.size(), 3u);
        int64_t first = std::stoll(saved[0][0]);

        // An empty list must delete nothing.
        family.remove({});
        EXPECT_EQ(rows(family).size(), 3u);

        // The second id has no row, and that must not keep the first from being deleted.
        family.remove({first, first + 1000});
        EXPECT_FALSE(family.exists(first));
        // The three saves are taken to have consecutive ids, so first + 1 is the middle row.
        EXPECT_TRUE(family.exists(first + 1));

        // More ids than one statement takes.
        std::vector<int64_t> many;
        // Covers first + 2 to first + 2499, which is 2498 ids of which just the lowest exists.
        // After the call the middle row alone is left.
        for (int64_t id = first + 2; id < first + 2500; ++id) {
            many.push_back(id);
        }
        family.remove(many);
        Rows left = rows(family);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(std::stoll(left[0][0]), first + 1);
    }
}

}  // namespace
