#pragma once

#include <any>
#include <functional>
#include <string>

#include "multimedia/capi/cmediainterface.h"
#include "service/global/jsonfield.h"
#include "service/ortam_sdk/multimedia/callbackregistry.h"

// What the three AI audio bindings share: the callback, the registry, the
// report dispatch and the writing of a job document.
namespace ortam_sdk::sdk {

// (state, progress, reserve, message, uuid, job id, user data); the state is
// the engine's, unchanged.
using AiCallback = std::function<void(int state, float progress, float reserve, const std::string& msg,
                                      const std::string& uuid, int jobId, const std::any& userData)>;
using AiRegistry = CallbackRegistry<AiCallback>;

// Hands one report to the callback registered under its id, on the calling
// thread, or dumps it when none is.
void dispatchAiReport(AiRegistry& registry, const CallbackSpleeterInfo* info);

void printAiDocument(const char* label, const std::string& text);

// Writes the document and prints "<label> = <text>"; false with `error` set
// when it cannot be written.
template <typename Document>
bool writeAiDocument(const Document& document, const char* label, std::string& text, std::string& error)
{
    text = global::encodeRecord(document, error);
    if (!error.empty()) {
        return false;
    }
    printAiDocument(label, text);
    return true;
}

// The error of a start the engine refused: "<name> error_code: <code>".
std::string aiStartError(const char* name, int code);

// The start of vocal separation and noise removal: registers the callback
// under id (it stays registered whatever follows), writes and prints the
// document and starts the job. False with `error` set when the document
// cannot be written or the engine refuses the start.
template <typename Document>
bool startRunnerJob(AiRegistry& registry, int id, AiCallback callback, std::any userData, const Document& document,
                    const char* label, int (*start)(const char*, CallbackSpleeterProto, int),
                    CallbackSpleeterProto entry, const char* startName, std::string& error)
{
    registry.set(id, {std::move(callback), std::move(userData), id});
    std::string text;
    if (!writeAiDocument(document, label, text, error)) {
        return false;
    }
    const int code = start(text.c_str(), entry, id);
    if (code < 0) {
        error = aiStartError(startName, code);
        return false;
    }
    return true;
}

}  // namespace ortam_sdk::sdk
