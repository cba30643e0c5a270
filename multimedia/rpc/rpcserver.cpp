#include "multimedia/rpc/rpcserver.h"

#include "multimedia/base/log.h"
#include "multimedia/rpc/rpcsupport.h"

#include <asio.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace multimedia::media {

namespace {

void logRpcError(const std::string& text)
{
    logFormat(LogLevel::Debug, "rpcserver", "<multimedia>[rpcserver]%s\n", text.c_str());
}

using HandlerMap = std::map<std::string, RpcServer::Handler>;

// A connection that keeps itself alive: each pending read or write holds a shared_ptr to it, while
// Content holds only weak ones. When the last pending operation ends without starting another, the
// session and its socket go.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(asio::ip::tcp::socket socket, const HandlerMap& handlers)
        : socket_(std::move(socket)), handlers_(handlers), unpacker_(makeUnpacker())
    {
    }

    void close()
    {
        asio::error_code ignored;
        socket_.close(ignored);
    }

    void read()
    {
        // Reserving may move the unpacker's buffer, so it comes before buffer() is asked for the
        // address.
        unpacker_.reserve_buffer(kRpcReadSize);
        auto self = shared_from_this();
        socket_.async_read_some(asio::buffer(unpacker_.buffer(), kRpcReadSize),
                                [self](const asio::error_code& error, std::size_t size) {
                                    if (error) {
                                        return;
                                    }
                                    self->unpacker_.buffer_consumed(size);
                                    if (self->dispatch()) {
                                        self->read();
                                    }
                                });
    }

private:
    // False when the peer sent something that is not msgpack-RPC; the
    // connection is then dropped.
    bool dispatch()
    {
        try {
            msgpack::object_handle message;
            // One read may bring several messages or part of one; next() answers false at an
            // incomplete one, whose bytes wait in the unpacker for the following read.
            while (unpacker_.next(message)) {
                serve(message.get());
            }
            return true;
        } catch (const msgpack::unpack_error& error) {
            logRpcError(std::string("malformed message: ") + error.what());
        } catch (const msgpack::type_error&) {
            logRpcError("malformed message.");
        }
        asio::error_code ignored;
        socket_.close(ignored);
        return false;
    }

    void serve(const msgpack::object& message)
    {
        if (message.type != msgpack::type::ARRAY || message.via.array.size < 3) {
            throw msgpack::type_error();
        }
        const msgpack::object* field = message.via.array.ptr;
        int kind = field[0].as<int>();
        if (kind == 0 && message.via.array.size == 4) {
            answer(field[1].as<uint32_t>(), field[2].as<std::string>(), field[3]);
        } else if (kind == 2 && message.via.array.size == 3) {
            // A notification handler still needs a packer; whatever it packs is dropped, and so is
            // its true or false.
            msgpack::sbuffer unused;
            RpcServer::Packer packer(unused);
            auto handler = handlers_.find(field[1].as<std::string>());
            if (handler != handlers_.end()) {
                handler->second(field[2], packer);
            }
        } else {
            throw msgpack::type_error();
        }
    }

    void answer(uint32_t id, const std::string& method, const msgpack::object& params)
    {
        // The result is packed apart from the response, so a handler that fails after packing
        // something leaves no stray bytes in the answer.
        msgpack::sbuffer result;
        RpcServer::Packer resultPacker(result);
        std::string error;
        auto handler = handlers_.find(method);
        if (handler == handlers_.end()) {
            error = "unknown method: " + method;
        } else if (!handler->second(params, resultPacker)) {
            error = "invalid parameters for " + method;
        }

        auto response = std::make_shared<msgpack::sbuffer>();
        RpcServer::Packer packer(*response);
        packer.pack_array(4);
        packer.pack(1);
        packer.pack(id);
        if (error.empty()) {
            packer.pack_nil();
            // A handler that packed nothing still needs a fourth field in the answer: request id 7
            // then gets [1, 7, nil, nil]. An unknown method x gets [1, 7, "unknown method: x",
            // nil].
            if (result.size() == 0) {
                packer.pack_nil();
            } else {
                response->write(result.data(), result.size());
            }
        } else {
            packer.pack(error);
            packer.pack_nil();
        }
        send(std::move(response));
    }

    void send(std::shared_ptr<msgpack::sbuffer> data)
    {
        writes_.push_back(std::move(data));
        // Two async_write operations on one socket could interleave their bytes, so only an answer
        // put into an empty queue starts a write; a later one waits for the completion of the one
        // before it.
        if (writes_.size() == 1) {
            writeFront();
        }
    }

    void writeFront()
    {
        auto self = shared_from_this();
        // The entry stays at the front until the write completes, since asio does not copy the
        // buffer and send() takes a queue that is not empty as a write in progress. After an error
        // the answers still queued are not sent.
        asio::async_write(socket_, asio::buffer(writes_.front()->data(), writes_.front()->size()),
                          [self](const asio::error_code& error, std::size_t) {
                              self->writes_.pop_front();
                              if (!error && !self->writes_.empty()) {
                                  self->writeFront();
                              }
                          });
    }

    asio::ip::tcp::socket socket_;
    const HandlerMap& handlers_;
    msgpack::unpacker unpacker_;
    std::deque<std::shared_ptr<msgpack::sbuffer>> writes_;
};

}  // namespace

class RpcServer::Content {
public:
    explicit Content(uint16_t port) : acceptor_(io_)
    {
        asio::error_code error;
        asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
        if (port == 0) {
            error = asio::error::invalid_argument;   // the system would pick a port nobody knows
        } else {
            acceptor_.open(endpoint.protocol(), error);
        }
        if (!error) {
            closeOnExec(acceptor_.native_handle());
            // Has to be set before bind() to count: it lets a restarted server take the port while
            // old connections still linger in the system.
            acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
        }
        if (!error) {
            acceptor_.bind(endpoint, error);
        }
        if (!error) {
            acceptor_.listen(asio::socket_base::max_listen_connections, error);
        }
        if (error) {
            logRpcError("can not listen on 127.0.0.1:" + std::to_string(port) + ": " + error.message() + ".");
            asio::error_code ignored;
            acceptor_.close(ignored);
            return;
        }
        listening_ = true;
        accept();
    }

    void accept()
    {
        acceptor_.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error == asio::error::operation_aborted || !acceptor_.is_open()) {
                return;
            }
            if (!error) {
                closeOnExec(socket.native_handle());
                auto session = std::make_shared<Session>(std::move(socket), handlers_);
                // Entries of ended sessions are swept at each new connection, so the list does not
                // grow with every client ever served.
                sessions_.erase(std::remove_if(sessions_.begin(), sessions_.end(),
                                               [](const std::weak_ptr<Session>& entry) { return entry.expired(); }),
                                sessions_.end());
                sessions_.push_back(session);
                session->read();
            }
            accept();
        });
    }

    // After the loop ended, on its thread: a stopped server takes no
    // connection and keeps none open.
    void closeAll()
    {
        asio::error_code ignored;
        acceptor_.close(ignored);
        for (const std::weak_ptr<Session>& entry : sessions_) {
            if (auto session = entry.lock()) {
                session->close();
            }
        }
        sessions_.clear();
    }

    // Sessions live in the context's pending handlers and refer to the
    // handler map, so the map goes last and the context before it.
    HandlerMap handlers_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::vector<std::weak_ptr<Session>> sessions_;
    bool listening_ = false;
};

RpcServer::RpcServer(uint16_t port) : content_(std::make_unique<Content>(port)) {}

RpcServer::~RpcServer()
{
    // stop() does not wait for run(), so a thread inside run() must have left it before the server
    // is destroyed.
    stop();
}

bool RpcServer::isListening() const
{
    return content_->listening_;
}

void RpcServer::bind(const std::string& method, Handler handler)
{
    content_->handlers_[method] = std::move(handler);
}

void RpcServer::run()
{
    if (content_->listening_) {
        content_->io_.run();
        content_->closeAll();
    }
}

void RpcServer::stop()
{
    // The context is not restarted anywhere, so a stop() that comes before run() still makes run()
    // return at once and close the sockets.
    content_->io_.stop();
}

}  // namespace multimedia::media
