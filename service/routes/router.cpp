#include "service/routes/router.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <chrono>
#include <mutex>
#include <regex>
#include <thread>
#include <vector>

#include <httplib.h>

#include "multimedia/base/linewriter.h"
#include "service/app/appmiddleware/appsignmiddleware.h"
#include "service/global/global.h"
#include "service/routes/connectionpool.h"
#include "service/utils/plainline.h"

namespace routes {

namespace {

struct Route {
    std::string method;
    std::string path;
    std::string source;  // the regular expression's text
    std::regex pattern;
    std::vector<std::string> names;  // of the ":name" segments, in order
    Handler handler;
};

// "/edit/get_cut_config/:uuid" → ^/edit/get_cut_config/([^/]+)$ and "uuid".
Route compile(const std::string& method, const std::string& path)
{
    Route route{method, path, std::string(), std::regex(), {}, nullptr};
    std::string pattern;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start + 1);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment.size() > 2 && segment[1] == ':') {
            route.names.push_back(segment.substr(2));
            pattern += "/([^/]+)";
        } else {
            for (char c : segment) {
                if (std::strchr(".^$|()[]{}*+?\\", c) != nullptr) {
                    pattern.push_back('\\');
                }
                pattern.push_back(c);
            }
        }
        start = slash == std::string::npos ? path.size() : slash;
    }
    route.source = pattern.empty() ? "/" : pattern;
    route.pattern = std::regex(route.source);
    return route;
}

// The raw query text of a request target ("" when it has none).
std::string rawQuery(const std::string& target)
{
    size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

bool isFormBody(const httplib::Request& request)
{
    std::string type = request.get_header_value("Content-Type");
    return type.empty() || type.rfind("application/x-www-form-urlencoded", 0) == 0;
}

// A request path made safe for one log line: control bytes are escaped so a
// path can never start a line of its own among the event lines, and quotes
// so it cannot end its quoted field.
std::string printable(const std::string& text)
{
    return utils::EscapeControl(text, "\"\\");
}

void accessLine(const httplib::Request& request, const httplib::Response& response)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y/%m/%d - %H:%M:%S", &local);
    std::string line = std::string("[HTTP] ") + stamp + " | " + std::to_string(response.status) + " | " +
                       printable(request.remote_addr) + " | " + printable(request.method) + " \"" +
                       printable(request.path) + "\"";
    multimedia::LineWriter::instance().writeLine(line);
}

// Answers `status` and ends the connection after the reply: a body the
// server did not read, or whose length it cannot know, must never be read as
// the next request. The server ends a connection whose reply it could not
// write whole, so the body's provider writes the text and then says it
// failed.
void refuseAndClose(httplib::Response& response, int status, const std::string& text)
{
    response.status = status;
    response.set_header("Connection", "close");
    response.set_content_provider(text.size(), "text/plain",
                                  [text](size_t offset, size_t length, httplib::DataSink& sink) {
                                      sink.write(text.data() + offset, length);
                                      return false;
                                  });
}

// Refuses a request whose body length is unclear (two lengths, or a length
// beside a transfer coding) with 400, and one that states a body over the
// limit with 413, before any of its body is read. 0 when it may go on.
int refusedFraming(const httplib::Request& request, httplib::Response& response)
{
    const size_t lengths = request.get_header_value_count("Content-Length");
    if (lengths > 1 || (lengths == 1 && request.has_header("Transfer-Encoding"))) {
        refuseAndClose(response, 400, "the request's body length is ambiguous\n");
        return 400;
    }
    if (lengths == 1) {
        const std::string stated = request.get_header_value("Content-Length");
        char* end = nullptr;
        errno = 0;
        const unsigned long long length = std::strtoull(stated.c_str(), &end, 10);
        const bool number = !stated.empty() && std::isdigit(static_cast<unsigned char>(stated[0])) != 0 &&
                            end != nullptr && *end == '\0';
        if (!number) {
            refuseAndClose(response, 400, "the request's body length is not a number\n");
            return 400;
        }
        if (errno == ERANGE || length > Router::kMaxBodyBytes) {
            refuseAndClose(response, 413, "the request's body is too large\n");
            return 413;
        }
    }
    return 0;
}

}  // namespace

// Requests one connection may carry before the server closes it.
constexpr size_t kKeepAliveRequests = 1000;
// How long the rest of a request that has begun may take to come.
constexpr std::chrono::seconds kBodyWait{30};
// How long a worker with nothing to do waits before it ends.
constexpr std::chrono::seconds kWorkerLinger{30};

struct Router::Impl {
    explicit Impl(bool signaturesOn) : signatures(signaturesOn) {}

    bool signatures;
    httplib::Server server;
    std::atomic<int> inFlight{0};  // handlers running now
    std::mutex stateMutex;  // guards stopRequested and serving
    bool stopRequested = false;
    bool serving = false;
    // The listening socket, as the server made it; written before serving.
    int listener = -1;
    // Filled before serving, read-only afterwards.
    std::map<std::string, std::map<std::string, std::shared_ptr<const Route>>> exact;
    std::vector<std::shared_ptr<const Route>> patterned;

    // The route of a method and path: exact paths by look-up, paths with
    // parameters by their pattern. Null when none matches.
    std::shared_ptr<const Route> find(const std::string& method, const std::string& path,
                                      std::map<std::string, std::string>* pathParams) const
    {
        auto byMethod = exact.find(method);
        if (byMethod != exact.end()) {
            auto found = byMethod->second.find(path);
            if (found != byMethod->second.end()) {
                return found->second;
            }
        }
        for (const std::shared_ptr<const Route>& route : patterned) {
            std::smatch matches;
            if (route->method == method && std::regex_match(path, matches, route->pattern)) {
                for (size_t i = 0; pathParams != nullptr && i < route->names.size() && i + 1 < matches.size(); ++i) {
                    (*pathParams)[route->names[i]] = matches[i + 1].str();
                }
                return route;
            }
        }
        return nullptr;
    }

    void dispatch(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader* reader)
    {
        std::map<std::string, std::string> pathParams;
        std::shared_ptr<const Route> route = find(request.method, request.path, &pathParams);
        if (!route) {
            response.status = 404;
            return;
        }
        run(*route, std::move(pathParams), request, response, reader);
    }

    void run(const Route& route, std::map<std::string, std::string> pathParams, const httplib::Request& request,
             httplib::Response& response, const httplib::ContentReader* reader)
    {
        ++inFlight;
        struct Leave {
            std::atomic<int>& count;
            ~Leave() { --count; }
        } leave{inFlight};
        try {
            std::string body;
            bool queryValid = true;
            bool formValid = true;
            if (reader != nullptr) {
                const BodyRead read = readBody(request, response, *reader, body);
                if (read == BodyRead::TooLarge) {
                    // Not a request with its values dropped: its signature
                    // would fail and it would be answered as a forgery.
                    response.status = 413;
                    response.set_header("Connection", "close");
                    return;
                }
                formValid = read == BodyRead::Read;
            }
            Params query = parseForm(rawQuery(request.target), queryValid);
            Params form = formValid && isFormBody(request) ? parseForm(body, formValid) : Params();
            Context context(std::move(form), std::move(query), std::move(pathParams), queryValid && formValid);
            if (signatures) {
                app_secret::SignRequest sign{request.get_header_value("sign"), request.get_header_value("timestamp"),
                                             context.all()};
                if (!appmiddleware::AppSignMiddleWare(sign)) {
                    response.status = 200;
                    return;
                }
            }
            route.handler(context);
            response.status = context.status();
            if (!context.body().empty()) {
                response.set_content(context.body(), context.contentType().c_str());
            }
        } catch (const std::exception& failure) {
            fail(request, response, failure.what());
        } catch (...) {
            fail(request, response, "unknown exception");
        }
    }

    enum class BodyRead { Read, Unread, TooLarge };

    // The body of a form request. A multipart body is no form of this
    // daemon: its parts are read and dropped, and its values count as ones
    // that cannot be decoded (Unread). Unread also when the body could not
    // be read; the connection then closes, since the rest of that body would
    // be read as the next request. A body over the limit is read to its end
    // and dropped, also when it comes in chunks, which carry no length the
    // server could refuse it by.
    static BodyRead readBody(const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader, std::string& body)
    {
        size_t received = 0;
        auto count = [&received](size_t length) {
            received += length;
            return received <= kMaxBodyBytes;
        };
        auto drop = [&count](const char*, size_t length) {
            count(length);
            return true;
        };
        bool read = request.is_multipart_form_data()
                        ? reader([](const httplib::MultipartFormData&) { return true; }, drop)
                        : reader([&](const char* data, size_t length) {
                              if (count(length)) {
                                  body.append(data, length);
                              }
                              return true;
                          });
        // The server refuses a longer stated length without reading it into
        // the handler.
        if (response.status == 413 || received > kMaxBodyBytes) {
            body.clear();
            return BodyRead::TooLarge;
        }
        if (!read) {
            response.set_header("Connection", "close");
        }
        return read && !request.is_multipart_form_data() ? BodyRead::Read : BodyRead::Unread;
    }

    static void fail(const httplib::Request& request, httplib::Response& response, const std::string& what)
    {
        global::NuvexZap().error("handler of {} \"{}\" failed: {}", request.method, printable(request.path),
                                 printable(what));
        response.status = 500;
        response.body.clear();
        response.headers.erase("Content-Type");
    }

    void add(const std::string& method, const std::string& path, Handler handler)
    {
        Route route = compile(method, path);
        route.handler = std::move(handler);
        auto shared = std::make_shared<const Route>(std::move(route));
        if (shared->names.empty()) {
            exact[method][path] = shared;
        } else {
            patterned.push_back(shared);
        }
    }
};

Router::Router(bool signatures) : impl_(std::make_unique<Impl>(signatures))
{
    httplib::Server& server = impl_->server;
    server.new_task_queue = [] { return new ConnectionPool(kMaxWorkers, kKeptWorkers, kWorkerLinger); };
    server.set_payload_max_length(kMaxBodyBytes);
    // Replies go out in more than one write; without this each small reply
    // can wait for the client's delayed acknowledgement (about 40 ms).
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(kKeepAliveRequests);
    // A request's body may come seconds after its head: the application's
    // HTTP thread asks its main thread for it, which a loaded machine keeps
    // busy. The library's 5 s made such a request lose its body and fail
    // its signature; the application itself gives up on a request at 10 s.
    server.set_read_timeout(kBodyWait);
    // The library's default also sets SO_REUSEPORT, which would let a second
    // listener share a port that is already taken instead of failing.
    server.set_socket_options([impl = impl_.get()](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (impl->listener < 0) {
            impl->listener = socket;
        }
    });
    server.set_logger(accessLine);
    server.set_exception_handler([](const httplib::Request& request, httplib::Response& response,
                                    std::exception_ptr failure) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Impl::fail(request, response, what);
    });
    // A client that waits for leave to send its body learns of the refusal
    // before it sends any.
    server.set_expect_100_continue_handler([](const httplib::Request& request, httplib::Response& response) {
        const int refused = refusedFraming(request, response);
        return refused != 0 ? refused : 100;
    });
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (refusedFraming(request, response) != 0) {
            return httplib::Server::HandlerResponse::Handled;
        }
        const std::string& path = request.path;
        if (path.size() < 2 || path.back() != '/' || !hasRoute(request.method, path.substr(0, path.size() - 1))) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        std::string target = request.target;
        size_t end = std::min(target.find('?'), target.size());
        if (end > 0 && target[end - 1] == '/') {
            target.erase(end - 1, 1);
        }
        response.status = request.method == "GET" ? 301 : 307;
        response.set_header("Location", target);
        return httplib::Server::HandlerResponse::Handled;
    });
    // One entry per method; the route table itself is looked up in dispatch,
    // not tried pattern by pattern.
    Impl* impl = impl_.get();
    server.Get(".*", [impl](const httplib::Request& request, httplib::Response& response) {
        impl->dispatch(request, response, nullptr);
    });
    server.Post(".*", [impl](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) { impl->dispatch(request, response, &reader); });
    server.Delete(".*", [impl](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) { impl->dispatch(request, response, &reader); });
}

Router::~Router() = default;

void Router::Get(const std::string& path, Handler handler)
{
    impl_->add("GET", path, std::move(handler));
}

void Router::Post(const std::string& path, Handler handler)
{
    impl_->add("POST", path, std::move(handler));
}

void Router::Delete(const std::string& path, Handler handler)
{
    impl_->add("DELETE", path, std::move(handler));
}

std::string Router::bind(int port)
{
    errno = 0;
    if (impl_->server.bind_to_port("127.0.0.1", port)) {
        // The library listens with a backlog of 5: at a burst of new
        // connections the rest of their first packets would be dropped and
        // sent again a second later. Listening again only enlarges it.
        if (impl_->listener >= 0 && ::listen(impl_->listener, kListenBacklog) != 0) {
            return "listen tcp 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        }
        return "";
    }
    return "listen tcp 127.0.0.1:" + std::to_string(port) + ": " +
           (errno != 0 ? std::strerror(errno) : "cannot bind");
}

bool Router::serve()
{
    {
        std::lock_guard<std::mutex> lock(impl_->stateMutex);
        if (impl_->stopRequested) {
            return true;
        }
        impl_->serving = true;
    }
    return impl_->server.listen_after_bind();
}

void Router::stop()
{
    {
        std::lock_guard<std::mutex> lock(impl_->stateMutex);
        impl_->stopRequested = true;
        if (!impl_->serving) {
            return;
        }
    }
    // serve() has been entered; the server's own stop does nothing until its
    // loop runs, which is a matter of moments.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!impl_->server.is_running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    impl_->server.stop();
}

bool Router::waitIdle(std::chrono::steady_clock::time_point deadline) const
{
    while (impl_->inFlight.load() > 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Router::hasRoute(const std::string& method, const std::string& path) const
{
    return impl_->find(method, path, nullptr) != nullptr;
}

}  // namespace routes
