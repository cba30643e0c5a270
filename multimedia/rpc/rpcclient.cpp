/*
 * A MessagePack-RPC client whose socket work all runs on one I/O thread. A caller registers a
 * promise under a new id, posts the encoded request to that thread and blocks on the future; the
 * read loop matches each answer to its promise by id. When the link breaks, all waiting calls fail
 * at once. A Content never reconnects, so isLinkUp builds a new client instead.
 */
#include "multimedia/rpc/rpcclient.h"

#include "multimedia/rpc/rpcsupport.h"

#include <asio.hpp>

#include <atomic>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace multimedia::media {

namespace {

struct Reply {
    bool answered = false;   // false: the link broke before the answer
    bool isError = false;
    msgpack::object_handle result;
};

}  // namespace

// The socket, the unpacker and the write queue belong to the I/O thread;
// `mutex` guards `pending` and `nextId`, which callers touch too.
class RpcClient::Content {
public:
    Content(const std::string& address, uint16_t port)
        : socket_(io_), work_(asio::make_work_guard(io_)), unpacker_(makeUnpacker())
    {
        asio::error_code error;
        asio::ip::address ip = asio::ip::make_address(address, error);
        if (!error) {
            // async_connect would open the socket itself; opening it here gives closeOnExec a
            // handle before connecting starts.
            socket_.open(asio::ip::tcp::v4(), error);
        }
        if (error) {
            state_ = ConnectionState::disconnected;
        } else {
            closeOnExec(socket_.native_handle());
            socket_.async_connect(asio::ip::tcp::endpoint(ip, port), [this](const asio::error_code& failed) {
                if (failed) {
                    breakLink();
                    return;
                }
                state_ = ConnectionState::connected;
                read();
            });
        }
        // Started in the body because `mutex_` and `pending_`, which the handlers use, are
        // declared after `thread_` and must exist first. It also starts after an error, so the
        // destructor can join unconditionally.
        thread_ = std::thread([this] { io_.run(); });
    }

    // Stops without waiting for unfinished reads or writes, then joins so that no handler outlives
    // the members. No call may still be in progress on another thread.
    ~Content()
    {
        work_.reset();
        io_.stop();
        thread_.join();
    }

    ConnectionState state() const { return state_; }

    int call(const std::string& method, const msgpack::sbuffer& params, std::chrono::milliseconds timeout,
             msgpack::object_handle* result)
    {
        if (state_ != ConnectionState::connected) {
            return kCallNotConnected;
        }
        uint32_t id = 0;
        std::future<Reply> answer;
        {
            // Registered before the request is posted, so even an immediate answer finds its
            // promise.
            std::lock_guard<std::mutex> lock(mutex_);
            id = nextId_++;
            answer = pending_[id].get_future();
        }
        auto request = std::make_shared<msgpack::sbuffer>();
        msgpack::packer<msgpack::sbuffer> packer(*request);
        packer.pack_array(4);
        packer.pack(0);
        packer.pack(id);
        packer.pack(method);
        // `params` is already encoded, so its bytes are appended as they are and must form exactly
        // one value, the fourth element of the array.
        request->write(params.data(), params.size());
        asio::post(io_, [this, request] { send(request); });

        if (answer.wait_for(timeout) != std::future_status::ready) {
            // The request is not withdrawn and may still be carried out; only its answer is
            // dropped. If the answer arrived just after the wait ended, the entry is already gone
            // and erase does nothing.
            std::lock_guard<std::mutex> lock(mutex_);
            pending_.erase(id);
            return kCallTimedOut;
        }
        Reply reply = answer.get();
        // A broken link and an error answer give the same code; the error value itself is not
        // kept.
        if (!reply.answered || reply.isError) {
            return kCallFailed;
        }
        if (result != nullptr) {
            *result = std::move(reply.result);
        }
        return kCallOk;
    }

private:
    void read()
    {
        // Must precede buffer(), since reserving may move the storage. Only one read is
        // outstanding at a time, so that storage stays put until the handler runs.
        unpacker_.reserve_buffer(kRpcReadSize);
        socket_.async_read_some(asio::buffer(unpacker_.buffer(), kRpcReadSize),
                                [this](const asio::error_code& error, std::size_t size) {
                                    if (error) {
                                        breakLink();
                                        return;
                                    }
                                    unpacker_.buffer_consumed(size);
                                    if (dispatch()) {
                                        read();
                                    }
                                });
    }

    bool dispatch()
    {
        try {
            msgpack::object_handle message;
            // One read may bring several messages or part of one; an incomplete tail stays in the
            // unpacker until the next read.
            while (unpacker_.next(message)) {
                deliver(message.get());
            }
            return true;
        } catch (const msgpack::unpack_error&) {
        } catch (const msgpack::type_error&) {
        }
        breakLink();
        return false;
    }

    // Takes [1, id, error, result]. For example, [1, 7, nil, 3] completes call 7 with the result
    // 3, while a non-nil third element makes that call fail. Any other shape throws, and dispatch
    // then closes the link.
    void deliver(const msgpack::object& message)
    {
        if (message.type != msgpack::type::ARRAY || message.via.array.size != 4 ||
            message.via.array.ptr[0].as<int>() != 1) {
            throw msgpack::type_error();
        }
        const msgpack::object* field = message.via.array.ptr;
        uint32_t id = field[1].as<uint32_t>();
        std::lock_guard<std::mutex> lock(mutex_);
        auto waiting = pending_.find(id);
        if (waiting == pending_.end()) {
            return;   // its caller gave up waiting
        }
        Reply reply;
        reply.answered = true;
        reply.isError = !field[2].is_nil();
        // Cloned because the caller reads the result on its own thread, after `message` has been
        // reused or released.
        reply.result = msgpack::clone(field[3]);
        waiting->second.set_value(std::move(reply));
        pending_.erase(waiting);
    }

    void send(std::shared_ptr<msgpack::sbuffer> data)
    {
        // Checked again because the link may have broken after call() looked. The promise may then
        // have been registered after breakLink emptied the map, and its caller would otherwise
        // wait for the full timeout.
        if (state_ != ConnectionState::connected) {
            failPending();
            return;
        }
        writes_.push_back(std::move(data));
        // A size of 1 means no write is running. Otherwise the current chain will reach this
        // entry; a second async_write alongside it could mix the bytes of two requests.
        if (writes_.size() == 1) {
            writeFront();
        }
    }

    void writeFront()
    {
        asio::async_write(socket_, asio::buffer(writes_.front()->data(), writes_.front()->size()),
                          [this](const asio::error_code& error, std::size_t) {
                              // Removed only now, because the write used this entry's bytes until
                              // it completed.
                              writes_.pop_front();
                              if (error) {
                                  breakLink();
                              } else if (!writes_.empty()) {
                                  writeFront();
                              }
                          });
    }

    // May run more than once for one break, as closing the socket makes an outstanding read or
    // write complete with an error. The state changes before the promises fail, so a woken caller
    // already sees the link as down.
    void breakLink()
    {
        state_ = ConnectionState::disconnected;
        asio::error_code ignored;
        socket_.close(ignored);
        failPending();
    }

    void failPending()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& waiting : pending_) {
            waiting.second.set_value(Reply());
        }
        pending_.clear();
    }

    // Declared first and so destroyed last, because the socket and the work guard refer to it.
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    msgpack::unpacker unpacker_;
    std::deque<std::shared_ptr<msgpack::sbuffer>> writes_;
    std::atomic<ConnectionState> state_{ConnectionState::initial};
    std::thread thread_;

    std::mutex mutex_;
    std::map<uint32_t, std::promise<Reply>> pending_;
    uint32_t nextId_ = 0;
};

RpcClient::RpcClient(const std::string& address, uint16_t port)
    : content_(std::make_unique<Content>(address, port))
{
}

RpcClient::~RpcClient() = default;

RpcClient::ConnectionState RpcClient::getConnectionState() const
{
    return content_->state();
}

int RpcClient::call(const std::string& method, const msgpack::sbuffer& params, std::chrono::milliseconds timeout,
                    msgpack::object_handle* result)
{
    return content_->call(method, params, timeout, result);
}

// `client` must not be null. Any state but connected, including a connect still under way,
// replaces the client and starts again. Connecting runs in the background, so the answer just
// after a replacement may be false and a later call may find the link up. The old client is
// destroyed here, so no other thread may be using it.
bool isLinkUp(std::unique_ptr<RpcClient>& client, uint16_t port)
{
    if (client->getConnectionState() != RpcClient::ConnectionState::connected) {
        client = std::make_unique<RpcClient>("127.0.0.1", port);
    }
    return client->getConnectionState() == RpcClient::ConnectionState::connected;
}

}  // namespace multimedia::media
