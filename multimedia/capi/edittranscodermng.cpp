/*
 * Turns the edit engine's callbacks into CallbackEditInfo records for the daemon. Setting a
 * callback hands the engine static functions and the job id; the reporting functions use that id
 * to reach the single registry, whose deliver looks up the job and calls out. Progress also leaves
 * its index in the job for later state reports.
 */
#include "multimedia/capi/edittranscodermng.h"

namespace multimedia {

EditTranscoderMng& EditTranscoderMng::getInstance()
{
    static EditTranscoderMng registry;
    return registry;
}

int EditTranscoderMng::updateCallback(int id, CallbackEditProto callback, int userData)
{
    return storeCallback(id, callback, userData, [](EditTranscoder& engine, int jobId) {
        engine.setCallback(&callback_state, &callback_notify, &callback_error, &callback_combineProgress, jobId);
    });
}

void EditTranscoderMng::callback_state(int state, int subState, int jobId)
{
    const std::optional<int> reported = editReportState(state, subState);
    if (!reported) {
        return;
    }
    getInstance().deliver(jobId, std::nullopt, [reported](CallbackEditInfo& info) {
        info.state = *reported;
        info.single_progress = 100.0f;
        info.total_progress = 100.0f;
    });
}

void EditTranscoderMng::callback_notify(int, int) {}

void EditTranscoderMng::callback_error(int, char*, int jobId)
{
    // Index 0 lies below the first source, 1, so the record carries no uuid; both progress values
    // stay 0.
    getInstance().deliver(jobId, 0, [](CallbackEditInfo& info) {
        info.state = 10;
        info.total = 0;
    });
}

void EditTranscoderMng::callback_combineProgress(int index, float single, float total, int count, int jobId)
{
    EditTranscoderMng& registry = getInstance();
    registry.deliver(jobId, index, [single, total, count](CallbackEditInfo& info) {
        info.state = 1;
        info.total = count;
        info.single_progress = single;
        info.total_progress = total;
    });
    // Runs once the daemon's callback has returned; if that callback destroyed the job, nothing is
    // updated.
    registry.jobs_.update(jobId, [index](Channel& job) { job.lastProgressIndex = index; });
}

}  // namespace multimedia
