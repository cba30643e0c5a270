#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Why a job failed, as far as its files tell: the engine reports only that
// it failed, and the user needs to know what to mend before a retry.
namespace common {

enum class FailureReason {
    Unknown,  // the files look fine: the media itself, or the engine
    SourceMissing,
    SourceUnreadable,
    SourceTruncated,  // its data ends before the length it declares
    OutputFolderMissing,
    OutputFolderReadOnly,
    NoSpace,
    NameTooLong,
};

struct FailureCause {
    FailureReason reason = FailureReason::Unknown;
    std::string file;         // the source concerned, for the source reasons
    int64_t dataEndMs = -1;   // where a truncated source's data ends
};

// Looks at the sources first, then at the output's folder and name, then
// reads the sources to their ends for one cut short, after a job that read
// `sources` and wrote (or was to write) `output` failed. The
// engine removes its partial output first, so little free space left in the
// folder (less than the sources take) counts as no space.
FailureCause DiagnoseJobFailure(const std::vector<std::string>& sources, const std::string& output);

// The key a failure event carries under "reason"; "" for Unknown.
std::string FailureReasonKey(FailureReason reason);

// "reason" and, for a source reason, "reason_file" in an event's data, and
// "reason_data_end_ms" for a truncated source; nothing for an unknown cause.
template <typename Json>
void AddFailureCause(Json& data, const FailureCause& cause)
{
    if (cause.reason == FailureReason::Unknown) {
        return;
    }
    data["reason"] = FailureReasonKey(cause.reason);
    if (!cause.file.empty()) {
        data["reason_file"] = cause.file;
    }
    if (cause.reason == FailureReason::SourceTruncated) {
        data["reason_data_end_ms"] = cause.dataEndMs;
    }
}

}  // namespace common
