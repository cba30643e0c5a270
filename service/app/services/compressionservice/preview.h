#pragma once

#include <memory>
#include <string>

#include "service/app/handlemodel/compressioninfo.h"

// Compression previews: the first 20 s of a source with the settings being
// tried, on the one preview engine job, one preview at a time.
namespace compressionservice {

// What became of one preview request.
enum class PreviewEnd {
    Finished,   // `record` holds the finished or failed preview record
    Cancelled,  // cancelled: nothing is to be reported
    Lost,       // the worker did not take it, or it did not end in time
};

// Stores the preview record under its id (replacing an earlier one), hands
// the id to the compression worker and waits for this preview's own end.
PreviewEnd RunPreview(const std::shared_ptr<handlemodel::CompressionInfo>& preview,
                      std::shared_ptr<handlemodel::CompressionInfo>& record);

// Cancels the preview of the id; false when it has none. The waiting request
// is released silently and a running preview's engine job is stopped.
bool CancelPreview(const std::string& id);

// Worker side: a preview id handed over, and the set-up of the next waiting
// preview once the preview engine job is free.
void AcceptPreview(const std::string& id);
void PumpPreviews();

// Stops the running preview (shutdown).
void StopPreview();

// Makes the preview state before the loops that use it.
void TouchPreviewState();

}  // namespace compressionservice
