// A child program for the command runner's tests; the first argument after
// the signed pair picks what it does:
//   argv           prints its whole argument vector as one JSON line
//   split          writes half a line, says "ready" on stderr, waits for a
//                  line on stdin, then ends the line
//   lines          two lines in one write (the second with CR LF), then a
//                  fragment without a line feed, then exits
//   json           a plain line, an empty line, an array and an object
//   exit N         prints "bye" and exits with status N
//   crash          prints "dying" and dies of SIGSEGV
//   stubborn       notes each SIGTERM on stdout and keeps running
//   echo           copies stdin lines to stdout until "stop"
//   env NAME       prints {"env": value of NAME, or null}
//   gate PATH      ends once PATH exists, or after 20 s
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

void writeAll(int fd, const char* text)
{
    size_t length = std::strlen(text);
    while (length > 0) {
        ssize_t done = ::write(fd, text, length);
        if (done <= 0) {
            return;
        }
        text += done;
        length -= static_cast<size_t>(done);
    }
}

std::string jsonString(const char* text)
{
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        if (*c == '"' || *c == '\\') {
            out += '\\';
        }
        out += *c;
    }
    return out + "\"";
}

void onTerm(int) { writeAll(1, "term\n"); }

}  // namespace

int main(int argc, char** argv)
{
    // The mode follows "-timestamp T -sign S".
    const std::string mode = argc > 5 ? argv[5] : "";
    if (mode == "argv") {
        std::string line = "{\"argv\":[";
        for (int i = 1; i < argc; ++i) {
            line += (i > 1 ? "," : "") + jsonString(argv[i]);
        }
        writeAll(1, (line + "]}\n").c_str());
    } else if (mode == "split") {
        writeAll(1, "{\"half\":");
        writeAll(2, "ready\n");
        std::string go;
        std::getline(std::cin, go);
        writeAll(1, "\"whole\"}\n");
    } else if (mode == "lines") {
        writeAll(1, "one\ntwo\r\nno line feed");
    } else if (mode == "json") {
        writeAll(1, "plain text\n\n[1,2]\n{\"code\":0,\"route_name\":\"service\"}\n");
    } else if (mode == "exit" && argc > 6) {
        writeAll(1, "bye\n");
        return std::atoi(argv[6]);
    } else if (mode == "crash") {
        writeAll(1, "dying\n");
        signal(SIGSEGV, SIG_DFL);
        raise(SIGSEGV);
    } else if (mode == "stubborn") {
        signal(SIGTERM, onTerm);
        writeAll(1, "ready\n");
        for (;;) {
            pause();
        }
    } else if (mode == "echo") {
        std::string line;
        while (std::getline(std::cin, line) && line != "stop") {
            writeAll(1, (line + "\n").c_str());
        }
    } else if (mode == "env" && argc > 6) {
        const char* value = std::getenv(argv[6]);
        writeAll(1, ("{\"env\":" + (value ? jsonString(value) : std::string("null")) + "}\n").c_str());
    } else if (mode == "gate" && argc > 6) {
        for (int waited = 0; access(argv[6], F_OK) != 0 && waited < 2000; ++waited) {
            usleep(10000);
        }
    } else {
        return 2;
    }
    return 0;
}
