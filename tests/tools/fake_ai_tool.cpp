// A stand-in AI tool for the tests of the engine's tool link and job
// runners. It takes the command line of either tool (engine port after "-sp"
// or "-s", tool port after "-ap" or "-a") and acts as the file "behaviour"
// in its own folder says:
//   wait-for-stop   report progress 37.5 and state 7, then wait for `stop`:
//                   exit 4 when it comes, 3 when it does not within 20 s
//   deaf            serve nothing, report nothing, exit 0 once the test puts
//                   the file "release" beside it (3 when none comes within
//                   60 s)
//   fail            exit 2
//   crash           end by SIGKILL

#include "multimedia/rpc/appclient.h"
#include "multimedia/rpc/appserver.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

std::string behaviourBeside(const std::string& program)
{
    std::string folder = program.substr(0, program.rfind('/') + 1);
    std::ifstream file(folder + "behaviour");
    std::string behaviour;
    file >> behaviour;
    return behaviour;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::seconds bound)
{
    auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int enginePort = 0;
    int toolPort = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string option = argv[i];
        if (option == "-sp" || option == "-s") {
            enginePort = std::atoi(argv[i + 1]);
        } else if (option == "-ap" || option == "-a") {
            toolPort = std::atoi(argv[i + 1]);
        }
    }
    const std::string program = argv[0];
    std::string behaviour = behaviourBeside(program);
    if (behaviour == "fail") {
        return 2;
    }
    if (behaviour == "crash") {
        std::raise(SIGKILL);
    }
    if (behaviour == "deaf") {
        const std::string release = program.substr(0, program.rfind('/') + 1) + "release";
        return waitFor([&release] { return std::ifstream(release).good(); }, std::chrono::seconds(60)) ? 0 : 3;
    }
    if (behaviour != "wait-for-stop") {
        return 5;
    }
    multimedia::media::AppServer server(toolPort);
    multimedia::media::AppClient client(enginePort);
    if (!waitFor([&client] { return client.is_connect(); }, std::chrono::seconds(5))) {
        return 6;
    }
    client.progress(37.5f);
    client.state(7);
    return waitFor([&server] { return server.isQuit(); }, std::chrono::seconds(20)) ? 4 : 3;
}
