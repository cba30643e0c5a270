/*
 * Turns the conversion engine's reports into CallbackEditInfo records. updateCallback registers
 * static forwarders with the engine, and each one hands deliver a small function that fills in the
 * fields its kind of report knows.
 */
#include "multimedia/capi/transcoder2mng.h"

namespace multimedia {

Transcoder2Mng& Transcoder2Mng::getInstance()
{
    static Transcoder2Mng registry;
    return registry;
}

int Transcoder2Mng::updateCallback(int id, CallbackEditProto callback, int userData)
{
    return storeCallback(id, callback, userData, [](EditTranscoder2& engine, int jobId) {
        // The end of a job is known from its state report; notify adds nothing.
        engine.setCallback(&callback_state, nullptr, &callback_error, &callback_combineProgress, jobId);
    });
}

void Transcoder2Mng::callback_state(int state, int subState, int jobId, int index)
{
    const std::optional<int> reported = editReportState(state, subState);
    // A state pair without a counterpart for the caller sends no record at all.
    if (!reported) {
        return;
    }
    getInstance().deliver(jobId, index, [reported](CallbackEditInfo& info) {
        info.state = *reported;
        info.single_progress = 100.0f;
        info.total_progress = 100.0f;
    });
}

void Transcoder2Mng::callback_error(int errorNo, char*, int jobId, int index, float progress)
{
    getInstance().deliver(jobId, index, [errorNo, progress](CallbackEditInfo& info) {
        // The error number itself is not passed on: kErrLoadNext becomes state 10 and any other
        // error 99.
        info.state = errorNo == kErrLoadNext ? 10 : 99;
        info.single_progress = 100.0f;
        // Total keeps the engine's own figure, so an error at 40 percent reports single 100 and
        // total 40.
        info.total_progress = progress;
    });
}

void Transcoder2Mng::callback_combineProgress(int index, float single, float total, int count, int jobId)
{
    getInstance().deliver(jobId, index, [single, total, count](CallbackEditInfo& info) {
        info.state = 1;
        // Of the three forwarders, only this one sets the item count.
        info.total = count;
        info.single_progress = single;
        info.total_progress = total;
    });
}

}  // namespace multimedia
