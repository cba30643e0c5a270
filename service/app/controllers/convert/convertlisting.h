#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "service/app/handlemodel/convertinfo.h"
#include "service/global/request.h"

// The convert list: adding files, listing, deleting, renaming and changing
// the preset or speed options of items.
namespace controllers::convert {

void AddFiles(routes::Context& context);
void CancelAddFiles(routes::Context& context);
void Listing(routes::Context& context);
void ListingDelete(routes::Context& context);
void ListingRename(routes::Context& context);
void ChangeConvertSetting(routes::Context& context);
void SetSpeedAndGpu(routes::Context& context);

// The JSON of one item (keys sorted); the caller holds the convert lock.
nlohmann::json itemData(const handlemodel::ConvertInfo& info);

// "position ÷ count × 100" with two decimals, the quotient rounded to 16
// places first.
std::string computerTotalPercent(int64_t position, int64_t count);

// A target name not used by another item of the list with the same format
// (case ignored): "stem.f", else "stem(k).f". Takes the convert lock.
std::string getTargetFileName(const std::string& id, const std::string& sourceName, const std::string& format);

// Rebuilds the item's target from the preset: "" or the error text. Reads
// the database and takes the convert lock: the caller passes a copy it
// stores back.
std::string setConvertTargetFileAndTargetConfig(handlemodel::ConvertInfo& info, const std::string& cfgId);

}  // namespace controllers::convert
