#include <SQLiteCpp/Database.h>

#include <cstdio>
#include <cstdlib>

#include "service/app/subcli/paramscommand.h"
#include "service/app/subcli/subcli.h"
#include "service/database/seeds/seeds.h"
#include "service/database/xmlstr.h"

namespace subcli {

namespace {

const char* const kSeedFile = "nuvex.db";

using TableFunction = std::string (*)(SQLite::Database&, const seeds::Text&);

const TableFunction kTables[] = {
    seeds::CategroyTypeTable,      seeds::FormatTypeTable,           seeds::FormatTypeItemTable,
    seeds::FormatTypeItemCustomTable, seeds::EncodeBaseTable,        seeds::EncodeBaseVideoParamTable,
    seeds::EncodeBaseAudioParamTable, seeds::RecentUsedTable,        seeds::CompressionFormatTable,
    seeds::CompressionCompletedTable, seeds::EditingListTable,       seeds::EditedListTable,
    seeds::EditProjectTable,       seeds::EditingSortTable,
};

}  // namespace

std::string createAllTable()
{
    std::string error;
    const std::string& xml = database::XmlStr(error);
    if (!error.empty()) {
        return error;
    }
    seeds::Text text = seeds::Text::parse(xml, nullptr, false);
    if (text.is_discarded()) {
        return "the media-parameter text is not JSON";
    }
    try {
        SQLite::Database database(kSeedFile, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Each row is still committed by itself; a build step needs no
        // flush to the disk per row.
        database.exec("PRAGMA synchronous = OFF");
        for (TableFunction table : kTables) {
            error = table(database, text);
            if (!error.empty()) {
                return error;
            }
        }
        // The programs open the shared copy in WAL mode; shipping it so
        // spares the first runs a race to switch it.
        database.exec("PRAGMA journal_mode = WAL");
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

void InitDb(utils::CliApp& app)
{
    utils::CliCommand command;
    command.name = "init_db";
    command.usage = "init db";
    command.options.push_back({"open", {"o"}, "参数为true才会初始化，避免误操作", "false", false, false});
    command.action = [](const utils::CliContext& context) {
        if (context.options.value("open") != "true") {
            response::result(failure(kParameterMissing));
            return;
        }
        std::string error = createAllTable();
        if (!error.empty()) {
            // A half-built database must not pass for a seeded one: the
            // build step that runs this has to fail.
            std::fprintf(stderr, "%s\n", error.c_str());
            response::result(failure(error));
            std::exit(1);
        }
        response::result({0, "NUVEX 数据库初始化完成", nlohmann::ordered_json::object()});
    };
    app.addCommand(std::move(command));
}

}  // namespace subcli
