#include "service/app/services/compressionformat.h"

#include "service/app/services/sqlitedb.h"

namespace services {

namespace {

const char* const kSelect =
    "SELECT format_type_id, name, categroy_type_id, same_as_source_id FROM compression_format";

model::CompressionFormat fromRow(const TextRow& row)
{
    return {row[0], row[1], row[2], row[3]};
}

}  // namespace

std::vector<model::CompressionFormat> GetCompressionFormat()
{
    return WithSharedDb("GetCompressionFormat", std::vector<model::CompressionFormat>(), [](SQLite::Database& database) {
        std::vector<model::CompressionFormat> formats;
        for (const TextRow& row : TextRows(database, std::string(kSelect) + " ORDER BY rowid", {})) {
            formats.push_back(fromRow(row));
        }
        return formats;
    });
}

std::optional<model::CompressionFormat> GetCompressionFormatSameAsSourceId(const std::string& name)
{
    return WithSharedDb("GetCompressionFormatSameAsSourceId", std::optional<model::CompressionFormat>(),
                        [&](SQLite::Database& database) -> std::optional<model::CompressionFormat> {
                            auto row = FirstTextRow(
                                database, std::string(kSelect) + " WHERE name = ? ORDER BY rowid LIMIT 1", {name});
                            if (!row) {
                                return std::nullopt;
                            }
                            return fromRow(*row);
                        });
}

}  // namespace services
