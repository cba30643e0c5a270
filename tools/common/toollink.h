#pragma once

#include "common/reportpace.h"
#include "multimedia/rpc/appclient.h"
#include "multimedia/rpc/appserver.h"

#include <memory>

// A tool's side of the progress link with the engine: serves `stop` on the
// tool port and reports to the engine's port. Also installed as the
// process's global app server and client.
class ToolLink {
public:
    // printProgress: also write each progress report on standard error.
    ToolLink(int enginePort, int toolPort, bool printProgress);
    ~ToolLink();
    ToolLink(const ToolLink&) = delete;
    ToolLink& operator=(const ToolLink&) = delete;

    // False when the tool's own server could not listen.
    bool isServing() const;
    bool stopRequested() const;

    // Reports the percent done when it is due (ReportPace).
    void progress(float percent);

    // Tells the engine the tool's work is complete (state 1 at 100 %).
    void workDone();

private:
    std::unique_ptr<multimedia::media::AppServer> server_;
    std::unique_ptr<multimedia::media::AppClient> client_;
    bool printProgress_;
    ReportPace pace_;
};
