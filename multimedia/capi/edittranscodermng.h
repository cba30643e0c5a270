#pragma once

#include "multimedia/engines/editjobdocument.h"
#include "multimedia/capi/editjobmng.h"
#include "multimedia/engines/edittranscoder.h"

namespace multimedia {

// The edit export jobs behind the EditTranscoder_* exports: the same
// registry, documents and records as the conversion jobs. The edit engine's
// state reports name no source; they carry the source of the job's latest
// progress report, and its error reports carry nothing but the failure.
class EditTranscoderMng : public EditJobMng<EditTranscoder> {
public:
    // Prefix of the exports' diagnostic lines, and the keys of the
    // destination document.
    static constexpr const char* kLogTag = "[EditTranscoder]";
    static constexpr DestinationKeys kDestinationKeys = DestinationKeys::kEdit;

    static EditTranscoderMng& getInstance();

    // Stores the callback and user data and registers the forwarding
    // functions with the engine: 0, or -1 when the id is not registered.
    int updateCallback(int id, CallbackEditProto callback, int userData);

private:
    EditTranscoderMng() = default;

    static void callback_state(int state, int subState, int jobId);
    static void callback_notify(int value, int jobId);
    static void callback_error(int errorNo, char* name, int jobId);
    static void callback_combineProgress(int index, float single, float total, int count, int jobId);
};

}  // namespace multimedia
