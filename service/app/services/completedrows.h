#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "service/global/jsonfield.h"

// What the three lists of finished work (conversions, compressions, edited
// files) share: the probe of an output as a row stores it, and the insert,
// rename and delete of rows by id. Every value is a bound parameter; table
// and column names come from the callers' constants only.
namespace services {

struct ProbedOutput {
    int64_t Duration = 0;  // milliseconds
    int64_t Size = 0;      // bytes
    int64_t VideoBitrate = 0;
    int64_t AudioBitrate = 0;
    int Width = 0;
    int Height = 0;
    std::string Resolution;  // "W*H", "0*0" without video or probe
};

// The JSON text a row keeps of the record that made it; "" (logged under
// the label) when it cannot be written.
template <typename Record>
std::string RecordText(const std::string& label, const Record& record);

// The engine's probe of a finished output; zeros when it cannot be probed.
ProbedOutput ProbeOutput(const std::string& path);

using ColumnValue = std::variant<int64_t, std::string>;
using RowValues = std::vector<std::pair<const char*, ColumnValue>>;

// "" while the shared handle can be had, else "<label> db error" (logged).
std::string SharedDbError(const std::string& label);

// Inserts one row into the table on a borrowed connection of the shared
// handle. "" when written; "<label> db error" without a handle; else the
// database's error text.
std::string InsertRow(const std::string& label, const char* table, const RowValues& values);

// Column name to new text value, as the rename routes send it.
using ColumnValues = std::map<std::string, std::string>;

// Sets exactly the given columns of the row with this id; every column must
// be one of `allowed`, or nothing changes. "" when done (also when no row has
// the id), else the error text.
std::string UpdateRowById(const std::string& label, const char* table, int64_t id, const ColumnValues& columns,
                          const std::set<std::string>& allowed);

// Removes the rows whose id is listed (an empty list removes nothing); errors
// are logged only.
void DeleteRowsById(const std::string& label, const char* table, const std::vector<int64_t>& ids);

// Runs `read` over every row of the statement on the shared handle; logged
// and stopped at a database error. False when the query could not run.
bool ForEachRow(const std::string& label, const std::string& sql, const std::vector<ColumnValue>& params,
                const std::function<void(SQLite::Statement&)>& read);

// One statement, or several in one transaction, with their values bound in
// order. "" when done, "<label> db error" without a handle, else the
// database's error text (a failed transaction changes nothing).
using BoundStatement = std::pair<std::string, std::vector<ColumnValue>>;
std::string ExecStatement(const std::string& label, const std::string& sql, const std::vector<ColumnValue>& params);
std::string ExecInTransaction(const std::string& label, const std::vector<BoundStatement>& statements);

namespace detail {
void logRecordError(const std::string& label, const std::string& error);
}

template <typename Record>
std::string RecordText(const std::string& label, const Record& record)
{
    std::string error;
    std::string text = global::encodeRecord(record, error);
    if (!error.empty()) {
        detail::logRecordError(label, error);
    }
    return text;
}

}  // namespace services
