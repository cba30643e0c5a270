#include "service/ortam_sdk/multimedia/outputjournal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "multimedia/base/paths.h"
#include "service/global/global.h"

namespace ortam_sdk {

namespace {

// The output in its folder as resolved now, as the engine resolves it when
// it opens the output: a link on the way that is re-pointed later does not
// hide the partial file from the next start.
std::string resolvedOutput(const std::string& output)
{
    const size_t slash = output.rfind('/');
    if (slash == std::string::npos) {
        return output;
    }
    const std::string folder = slash == 0 ? "/" : output.substr(0, slash);
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) == nullptr) {
        return output;
    }
    const std::string base = resolved;
    return (base == "/" ? base : base + "/") + output.substr(slash + 1);
}

struct Journal {
    std::mutex mutex;  // guards the members below
    std::string path;
    std::map<std::string, LostOutput> outputs;   // job -> its output
    bool frozen = false;                         // no change any more
};

Journal& journal()
{
    static Journal kept;
    return kept;
}

// Rewrites the file whole, through a rename, so that a kill mid-write
// leaves the previous version. Journal lock held.
void writeLocked(const Journal& kept)
{
    if (kept.path.empty()) {
        return;
    }
    nlohmann::json jobs = nlohmann::json::array();
    for (const auto& [job, output] : kept.outputs) {
        jobs.push_back({{"job", job}, {"output", output.output}, {"part", output.part}});
    }
    const std::string next = kept.path + ".next";
    {
        std::ofstream file(next, std::ios::trunc);
        file << nlohmann::json{{"jobs", jobs}}.dump();
        if (!file.flush()) {
            global::NuvexZap().error("output journal: can not write {}", next);
            return;
        }
    }
    if (std::rename(next.c_str(), kept.path.c_str()) != 0) {
        global::NuvexZap().error("output journal: can not replace {}", kept.path);
    }
}

std::vector<LostOutput> readLost(const std::string& path)
{
    std::vector<LostOutput> lost;
    std::ifstream file(path);
    if (!file) {
        return lost;
    }
    nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    if (!document.is_object() || !document.contains("jobs") || !document["jobs"].is_array()) {
        return lost;
    }
    for (const nlohmann::json& entry : document["jobs"]) {
        if (entry.is_object() && entry.value("output", "").size() > 0) {
            const std::string output = entry.value("output", "");
            std::string part = entry.value("part", "");
            lost.push_back({entry.value("job", ""), output,
                            part.empty() ? multimedia::partialOutputPath(output) : std::move(part)});
        }
    }
    return lost;
}

}  // namespace

std::vector<LostOutput> OpenOutputJournal(const std::string& path)
{
    std::vector<LostOutput> lost = readLost(path);
    for (const LostOutput& output : lost) {
        // Only the partial file: whatever lies under the output's own name
        // was not written by the lost job.
        struct stat status {};
        if (::lstat(output.part.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            ::unlink(output.part.c_str());
        }
    }
    Journal& kept = journal();
    std::lock_guard<std::mutex> lock(kept.mutex);
    kept.path = path;
    writeLocked(kept);
    return lost;
}

void JournalOutput(const std::string& job, const std::string& output)
{
    Journal& kept = journal();
    std::lock_guard<std::mutex> lock(kept.mutex);
    if (kept.frozen) {
        return;
    }
    kept.outputs[job] = LostOutput{job, output, multimedia::partialOutputPath(resolvedOutput(output))};
    writeLocked(kept);
}

void JournalEnd(const std::string& job)
{
    Journal& kept = journal();
    std::lock_guard<std::mutex> lock(kept.mutex);
    if (!kept.frozen && kept.outputs.erase(job) != 0) {
        writeLocked(kept);
    }
}

void KeepOutputJournal()
{
    Journal& kept = journal();
    std::lock_guard<std::mutex> lock(kept.mutex);
    kept.frozen = true;
}

}  // namespace ortam_sdk
