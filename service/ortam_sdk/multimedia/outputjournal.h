#pragma once

#include <string>
#include <vector>

// The outputs that engine jobs are writing, kept in a small file so that the
// start after a daemon that was killed mid-job can clean up: an output is
// written under its partial name (multimedia::partialOutputPath) until it is
// complete, and only this journal still knows that name.
namespace ortam_sdk {

// The output of a job that was under way when its daemon ended without its
// clean-up.
struct LostOutput {
    std::string job;     // "<family>:<engine job id>"
    std::string output;  // the output's own path
    std::string part;    // where its partial file lay, the folder resolved when the job started
};

// At start, once this is the only daemon of its user: removes the partial
// files that the previous run's journal in `path` names, then keeps this
// run's journal there. What was lost.
std::vector<LostOutput> OpenOutputJournal(const std::string& path);

// A job started writing `output`, and its end (a final report, or the job's
// destruction). Nothing is kept before OpenOutputJournal.
void JournalOutput(const std::string& job, const std::string& output);
void JournalEnd(const std::string& job);

// From now on the journal keeps what it holds: the jobs that a quit stops
// stay in it, and the next start tells of them as lost.
void KeepOutputJournal();

}  // namespace ortam_sdk
