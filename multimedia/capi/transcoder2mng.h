#pragma once

#include "multimedia/engines/edittranscoder2.h"
#include "multimedia/engines/editjobdocument.h"
#include "multimedia/capi/editjobmng.h"

#include <cstdint>

namespace multimedia {

// The conversion jobs behind the Transcoder2_* exports: a job registry whose
// entries own one conversion engine each, with the settings the daemon
// collects before a start and its callback. The engine reports back here by
// job id, and the reports reach the daemon as CallbackEditInfo records.
class Transcoder2Mng : public EditJobMng<EditTranscoder2> {
public:
    // Prefix of the exports' diagnostic lines, and the keys of the
    // destination document.
    static constexpr const char* kLogTag = "[EditTranscoder2]";
    static constexpr DestinationKeys kDestinationKeys = DestinationKeys::kConversion;

    static Transcoder2Mng& getInstance();

    // Stores the callback and user data and registers the forwarding
    // functions with the engine: 0, or -1 when the id is not registered.
    int updateCallback(int id, CallbackEditProto callback, int userData);

private:
    Transcoder2Mng() = default;

    static void callback_state(int state, int subState, int jobId, int index);
    static void callback_error(int errorNo, char* message, int jobId, int index, float progress);
    static void callback_combineProgress(int index, float single, float total, int count, int jobId);
};

}  // namespace multimedia
