#pragma once

#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "multimedia/capi/cmediainterface.h"
#include "service/global/jsonfield.h"
#include "service/ortam_sdk/multimedia/callbackregistry.h"

// The body shared by the convert and the edit bindings: the two engine
// families take the same calls, only their C entries differ.
namespace ortam_sdk::sdk {

// (state, index, total, source progress, total progress, reserve, message,
// uuid, job id, user data); the state is the engine's, unchanged.
using MultiSourceCallback =
    std::function<void(int state, int index, int total, float sourceProgress, float totalProgress, float reserve,
                       const std::string& msg, const std::string& uuid, int jobId, const std::any& userData)>;
using MultiSourceRegistry = CallbackRegistry<MultiSourceCallback>;

// One engine family: its C entries and the binding's own registry and entry.
struct MultiSourceFamily {
    int (*create)();
    int (*destroy)(int);
    int (*addSrcConfig)(int, const char*);
    int (*clearSrcConfig)(int);
    int (*setDstConfig)(int, const char*);
    int (*setCallback)(int, CallbackEditProto, int);
    int (*start)(int);
    int (*stop)(int);
    int (*pause)(int);
    int (*resume)(int);
    CallbackEditProto entry;
    const char* createError;
    MultiSourceRegistry& (*registry)();
    const char* name;  // the family in the output journal
};

// A handle of one engine job. Thread-safe: the id never changes and the
// callback lives in the family's registry.
class MultiSourceJob {
public:
    int TaskChnId() const { return id_; }

    // Registers the callback and user data for this job (replacing earlier
    // ones) and installs the family's entry with the job id as user data.
    int Callback(MultiSourceCallback callback, std::any userData);

    int Start();
    int Stop();
    int Pause();
    int Resume();
    int Clear();
    // Destroys the engine job, then forgets its callback.
    int Destroy();

protected:
    MultiSourceJob(const MultiSourceFamily& family, int id) : family_(family), id_(id) {}

    // Creates an engine job; 0 or more on success, else `error` is set.
    static int createJob(const MultiSourceFamily& family, std::string& error);

    // Writes each source's document, prints "srcConfigString = <text>" and
    // hands it to the engine; stops at the first that cannot be written.
    template <typename Source, typename Document>
    bool sendSources(const std::vector<Source>& sources, Document document, std::string& error)
    {
        for (const Source& source : sources) {
            const std::string text = document(source, error);
            if (!error.empty()) {
                return false;
            }
            sendSource(text);
        }
        error.clear();
        return true;
    }

    // Writes the destination, prints "dstConfigString = <text>" and hands it
    // to the engine.
    template <typename Destination>
    bool sendDestination(const Destination& destination, std::string& error)
    {
        const std::string text = global::encodeRecord(destination, error);
        if (!error.empty()) {
            return false;
        }
        sendDestinationText(text, destination.FileName);
        return true;
    }

private:
    void sendSource(const std::string& text);
    void sendDestinationText(const std::string& text, const std::string& output);
    std::string journalKey() const;

    const MultiSourceFamily& family_;
    const int id_;
    std::mutex outputMutex_;  // guards output_
    std::string output_;      // the destination's file, for the output journal
};

// The report of one engine job, copied and handed to its registered
// callback on the calling thread, or dumped when none is registered. A
// final report ends the job's entry in the output journal.
void dispatchReport(const MultiSourceFamily& family, const CallbackEditInfo* info);

}  // namespace ortam_sdk::sdk
