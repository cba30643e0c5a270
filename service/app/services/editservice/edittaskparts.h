#pragma once

#include <optional>
#include <string>

#include "service/app/handlemodel/editinfo.h"
#include "service/global/jobstate.h"
#include "service/global/jsonfield.h"
#include "service/ortam_sdk/multimedia/sdk/edit/edit.h"

// The documents and event data of edit exports and edit merges.
namespace editservice {

// The engine's source settings of an item (a copy read under the edit lock).
ortam_sdk::edit::SrcConfig getEditSrcConfig(const handlemodel::EditInfo& item);

// The target name with the given format's extension in place of its own.
std::string outputName(const std::string& fileName, const std::string& format);

// The export's destination, numbered free in the target folder (made when
// missing); none when the target name is not one file name.
std::optional<ortam_sdk::edit::DstConfig> getEditDstConfig(const handlemodel::EditInfo& item);

// The current merge's destination, or none with the error.
std::optional<ortam_sdk::edit::DstConfig> getEditMergeDstConfig(std::string& error);

// "edit_export_process" data; none while the percent list is empty. The
// caller holds the edit lock.
std::optional<global::Json> editProcessData(const global::EditJobState& state, const std::string& id, int status,
                                            float percent);

}  // namespace editservice
