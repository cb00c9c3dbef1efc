/*
 * Runs each connection as a chain of asynchronous steps on one shared `io_context`: certificates
 * for a secure address, name look-up, connect, TLS, upgrade, then a read loop beside a write
 * queue. A `WebSocket` passes starting, sending and closing through `Lockstep::Outgoing` to its
 * `WebSocketLink`, while `Receive` and `EndReason` read the link directly. Completions run only
 * inside `PollAll`, so without regular polling nothing moves. Pending steps share ownership of the
 * link, which can therefore outlive its `WebSocket`. Once `endReason` is set, the chain goes no
 * further.
 */
#include "engine/net/WebSocket.h"

#include "engine/base/Workers.h"
#include "engine/net/Network.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <map>

namespace Engine::Detail {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using namespace std::chrono_literals;

constexpr std::size_t maxMessageSize = 64 << 20;
constexpr std::size_t writeSize = 64 << 10;
constexpr auto closingTime = 2s;
constexpr auto pollBudget = 2ms;

/// Never destroyed: that would wait for a name look-up.
asio::io_context& Io() {
    static auto& io = *new asio::io_context;
    // Without this guard the context would stop when it ran out of work, and `poll_one` would then
    // return 0 even for operations started later.
    static const auto& keepsRunning = *new auto(asio::make_work_guard(io));
    (void)keepsRunning;
    return io;
}

/// The TLS settings for one set of trusted certificates. Reading the system's takes several frames' time.
class Trust {
public:
    // Calls `use` at once when the certificates are loaded, else later from `PollAll`. Only the
    // first caller for a file starts a load; those that come during it join `waiting`. A map does
    // not move its entries, so the worker may hold `trust` by reference.
    static void WhenLoaded(const std::string& file, std::function<void(asio::ssl::context&)> use) {
        static auto& all = *new std::map<std::string, Trust>;
        Trust& trust = all[file];
        if (trust.isLoaded) return use(*trust.context);
        trust.waiting.push_back(std::move(use));
        if (trust.waiting.size() == 1) Workers::Post(Forever(), [&trust, file] { trust.Load(file); });
    }

private:
    void Load(const std::string& file) {
        context.emplace(asio::ssl::context::tls_client);
        context->set_verify_mode(asio::ssl::verify_peer);
        SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
        // A failure is not reported here: with nothing trusted, verification makes the TLS
        // handshake fail, and the link ends with that error.
        ErrorCode leavesNothingTrusted;
        if (file.empty()) context->set_default_verify_paths(leavesNothingTrusted);
        else context->load_verify_file(file, leavesNothingTrusted);
        // `isLoaded` and `waiting` belong to the main thread, so the worker posts the change. That
        // also guarantees that `context` is finished before anyone uses it.
        asio::post(Io(), [this] {
            isLoaded = true;
            for (const auto& use : std::exchange(waiting, {})) use(*context);
        });
    }

    std::optional<asio::ssl::context> context;
    bool isLoaded = false;
    std::vector<std::function<void(asio::ssl::context&)>> waiting;
};

/// A TCP stream with or without TLS that counts its bytes. One type for both halves what Beast has to compile.
class Wire {
public:
    using executor_type = tcp::socket::executor_type;
    executor_type get_executor() { return socket.get_executor(); }

    template <class Buffers, class Handler> void async_read_some(const Buffers& buffers, Handler handler) {
        Read(beast::buffers_front(buffers), Counting(received, std::move(handler)));
    }

    /// Gathers the pieces, so that a message's head and text share a TLS record.
    template <class Buffers, class Handler> void async_write_some(const Buffers& buffers, Handler handler) {
        // Of 65550 bytes the first 65536 are offered, and the caller's write loop comes back for
        // the rest. `gathered` must stay untouched until the completion, since the operation reads
        // from it.
        gathered.resize(std::min(asio::buffer_size(buffers), writeSize));
        asio::buffer_copy(asio::buffer(gathered), buffers);
        Write(Counting(sent, std::move(handler)));
    }

    void Close() {
        ErrorCode ignored;
        socket.close(ignored);
    }

    friend void beast_close_socket(Wire& wire) { wire.Close(); }
    template <class Handler> friend void async_teardown(beast::role_type, Wire& wire, Handler&& handler) {
        wire.Close();
        asio::post(Io(), beast::bind_front_handler(std::forward<Handler>(handler), ErrorCode()));
    }

    tcp::socket socket{Io()};
    std::optional<asio::ssl::stream<tcp::socket&>> tls;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;

private:
    using Completion = std::function<void(ErrorCode, std::size_t)>;

    // Beast's handlers may be move-only, but `std::function` needs something it can copy, hence
    // the `shared_ptr`. `total` refers to a member of this `Wire`, so the handler has to keep the
    // link alive.
    template <class Handler> static Completion Counting(std::uint64_t& total, Handler handler) {
        return [&total, shared = std::make_shared<Handler>(std::move(handler))](ErrorCode error, std::size_t size) {
            total += size;
            (*shared)(error, size);
        };
    }

    void Read(asio::mutable_buffer buffer, Completion done) {
        if (tls) tls->async_read_some(buffer, std::move(done));
        else socket.async_read_some(buffer, std::move(done));
    }

    void Write(Completion done) {
        if (tls) tls->async_write_some(asio::buffer(gathered), std::move(done));
        else socket.async_write_some(asio::buffer(gathered), std::move(done));
    }

    std::vector<char> gathered;
};

/// Those that exist, also after their end: their last completions still have to run.
std::map<std::uint64_t, WebSocketLink*>& Links() {
    static auto& links = *new std::map<std::uint64_t, WebSocketLink*>;
    return links;
}

} // namespace

/// Shared by its `WebSocket` and its pending operations, so that neither has to wait for the other.
class WebSocketLink : public std::enable_shared_from_this<WebSocketLink> {
public:
    explicit WebSocketLink(Url address) : url(std::move(address)) { Links()[id] = this; }
    ~WebSocketLink() { Links().erase(id); }

    void Start() {
        isStarted = true;
        if (Lockstep::IsOn() && !url.IsLoopback()) return End("Host not found");
        if (!url.IsSecure()) return Resolve();
        Trust::WhenLoaded(Network::TrustedCertificates(), [self = shared_from_this()](asio::ssl::context& context) {
            if (self->endReason) return;
            self->Line().tls.emplace(self->Line().socket, context);
            self->Resolve();
        });
    }

    /// No text is a barrier: a ping whose pong is waited for.
    void Send(std::optional<std::string> text) {
        if (endReason) return;
        outbox.push_back(std::move(text));
        // The front entry stays queued while it is written, so a size of 1 means that nothing was
        // under way. With more, the running write goes on to the next by itself. Before the
        // upgrade, entries just wait.
        if (isOpen && outbox.size() == 1) WriteNext();
    }

    void Close() {
        if (endReason) return;
        // Before the upgrade the link ends at once and its queue is dropped. Afterwards the queue
        // drains first, and `WriteNext` sends the close frame when it finds nothing left; only an
        // idle queue has to be started here. The timer ends the link after 2 seconds, even if
        // texts are still queued or the server does not answer.
        if (!isOpen) return End("Closed");
        isClosing = true;
        if (outbox.empty()) WriteNext();
        closeTimer.expires_after(closingTime);
        closeTimer.async_wait(Then([this] { End("Closed"); }));
    }

    void Describe(std::vector<Lockstep::Exchange>& exchanges) {
        if (isStarted && !endReason) exchanges.push_back({Tag(), Line().sent, Line().received, !outbox.empty()});
    }

    std::deque<std::string> inbox;
    std::optional<std::string> endReason;

private:
    Wire& Line() { return stream.next_layer(); }
    std::string Tag() const { return Lockstep::Tag('w', id); }

    /// A completion that keeps the link alive, ends it on an error, and otherwise goes on with `next`.
    struct Step {
        template <class... Results> void operator()(ErrorCode error, const Results&...) const {
            // `End` closes the socket, which makes pending operations complete with errors; this
            // check keeps them from replacing the first reason.
            if (link->endReason) return;
            if (error) link->End(error.message());
            else next();
        }
        std::shared_ptr<WebSocketLink> link;
        std::function<void()> next;
    };
    Step Then(std::function<void()> next) { return {shared_from_this(), std::move(next)}; }

    void Resolve() {
        ErrorCode isName;
        const auto address = asio::ip::make_address(url.host, isName);
        if (!isName) {
            endpoints = {tcp::endpoint(address, std::uint16_t(url.port))};
            return Connect(false);
        }
        resolver.async_resolve(url.host, std::to_string(url.port),
                               [this, step = Then([this] { Connect(true); })](ErrorCode error, const auto& found) {
                                   endpoints.assign(found.begin(), found.end());
                                   step(error);
                               });
    }

    void Connect(bool hostIsName) {
        asio::async_connect(Line().socket, endpoints, Then([this, hostIsName] {
                                ErrorCode ignored;
                                Line().socket.set_option(tcp::no_delay(true), ignored);
                                // Helper programs that the client starts must not keep the link open.
                                fcntl(Line().socket.native_handle(), F_SETFD, FD_CLOEXEC);
                                if (Line().tls) Secure(hostIsName);
                                else Upgrade();
                            }));
    }

    void Secure(bool hostIsName) {
        SSL* ssl = Line().tls->native_handle();
        const char* host = url.host.c_str();
        // A name is sent along, so that the server can choose its certificate, and must then match
        // it. A numeric address is not sent, only compared with the certificate's IP entries.
        // Without this check a trusted certificate for another host would do.
        const bool checksHost = hostIsName ? SSL_set_tlsext_host_name(ssl, host) && SSL_set1_host(ssl, host)
                                           : X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host);
        if (!checksHost) return End("Invalid host name");
        Line().tls->async_handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
    }

    void Upgrade() {
        stream.read_message_max(maxMessageSize);
        stream.write_buffer_bytes(writeSize);
        stream.auto_fragment(false);
        stream.control_callback([this](beast::websocket::frame_type kind, beast::string_view) {
            if (kind != beast::websocket::frame_type::pong) return;
            // The callback runs inside a read, so the barrier is passed in a completion of its
            // own. `Step` expects an error code first, hence the empty one.
            asio::post(Io(), std::bind_front(Then([this] { PassBarrier(isAwaitingPong); }), ErrorCode()));
        });
        stream.set_option(beast::websocket::stream_base::decorator([this](beast::websocket::request_type& request) {
            request.set(beast::http::field::user_agent, "Velquora");
            if (Lockstep::IsOn()) request.set(Lockstep::header, Tag());
        }));
        stream.async_handshake(url.Authority(), url.path + "?" + url.query, Then([this] {
                                   isOpen = true;
                                   ReadNext();
                                   WriteNext();
                               }));
    }

    void ReadNext() {
        stream.async_read(incoming, Then([this] {
                              // Binary messages are dropped, and so are texts that come after
                              // `Close`. Reading goes on all the same, because the pong for a
                              // queued barrier is noticed only during a read.
                              if (stream.got_text() && !isClosing)
                                  inbox.emplace_back(static_cast<const char*>(incoming.data().data()), incoming.size());
                              incoming.clear();
                              ReadNext();
                          }));
    }

    void WriteNext() {
        if (!outbox.empty() && !outbox.front()) {
            isPinging = true;
            isAwaitingPong = true;
            stream.async_ping({}, Then([this] { PassBarrier(isPinging); }));
        } else if (!outbox.empty()) {
            // The buffer points into the front entry. `push_back` on a deque keeps references to
            // its elements valid, so `Send` may add more meanwhile, but `pop_front` has to wait
            // for the completion.
            stream.async_write(asio::buffer(*outbox.front()), Then([this] {
                                   outbox.pop_front();
                                   WriteNext();
                               }));
        } else if (isClosing) {
            stream.async_close(beast::websocket::close_code::normal, Then([this] { End("Closed"); }));
        }
    }

    /// The ping's own completion and the pong come in either order.
    void PassBarrier(bool& awaited) {
        // Each side clears its own flag, and the second to come moves on. If the ping completes
        // first, `isAwaitingPong` is still set and nothing happens; the pong then clears it and
        // the barrier is removed. A pong nobody waits for finds its flag unset and is ignored.
        if (!std::exchange(awaited, false) || isPinging || isAwaitingPong) return;
        outbox.pop_front();
        WriteNext();
    }

    void End(std::string reason) {
        endReason = std::move(reason);
        resolver.cancel();
        closeTimer.cancel();
        Line().Close();
    }

    static inline std::uint64_t lastId = 0;
    const std::uint64_t id = ++lastId;
    const Url url;
    tcp::resolver resolver{Io()};
    std::vector<tcp::endpoint> endpoints;
    beast::websocket::stream<Wire, false> stream;
    asio::steady_timer closeTimer{Io()};
    beast::flat_buffer incoming;
    std::deque<std::optional<std::string>> outbox;
    bool isPinging = false;
    bool isAwaitingPong = false;
    bool isStarted = false;
    bool isOpen = false;
    bool isClosing = false;
};

WebSocket::WebSocket(Url url) : link(std::make_shared<WebSocketLink>(std::move(url))) {
    Lockstep::Outgoing([kept = link] { kept->Start(); });
}

WebSocket::~WebSocket() {
    // The closure owns the link, which therefore stays valid whenever it runs, even after this
    // object is gone.
    Lockstep::Outgoing([kept = link] { kept->Close(); });
}

void WebSocket::Send(std::string text) {
    Lockstep::Outgoing([kept = link, text = std::move(text)]() mutable { kept->Send(std::move(text)); });
}

void WebSocket::Barrier() {
    Lockstep::Outgoing([kept = link] { kept->Send(std::nullopt); });
}

std::optional<std::string> WebSocket::Receive() {
    if (link->inbox.empty()) return std::nullopt;
    std::string text = std::move(link->inbox.front());
    link->inbox.pop_front();
    return text;
}

// Held back while texts remain, so that a user who stops at the end reason misses none.
std::optional<std::string> WebSocket::EndReason() const { return link->inbox.empty() ? link->endReason : std::nullopt; }

void WebSocket::PollAll() {
    if (Links().empty()) return;
    const auto until = std::chrono::steady_clock::now() + pollBudget;
    // The clock is read after each completion, so at least one that is ready runs per call, and a
    // slow one can exceed the 2 ms. In lockstep time does not count, and everything ready runs.
    while (Io().poll_one() > 0)
        if (!Lockstep::IsOn() && std::chrono::steady_clock::now() > until) return;
}

void WebSocket::ListAll(std::vector<Lockstep::Exchange>& exchanges) {
    for (const auto& [id, link] : Links()) link->Describe(exchanges);
}

} // namespace Engine::Detail
