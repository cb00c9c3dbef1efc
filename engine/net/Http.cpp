/*
 * Keeps the main thread's list of requests and ends each of them once. Send enters an exchange in
 * the list and hands the request to the worker, which reports through the shared status. UpdateAll
 * then looks at owner, answer and deadline, runs the callback and drops what is done. Handles and
 * awaiters share the exchange, so a response can still be read after it has left the list.
 */
#include "engine/net/Http.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/net/HttpExchange.h"
#include "engine/net/Lockstep.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

using Detail::HttpExchange;
namespace HttpWorker = Detail::HttpWorker;

// The vector is never deleted, so it still exists while other static objects are being destroyed.
std::vector<std::shared_ptr<HttpExchange>>& Exchanges() {
    static auto& exchanges = *new std::vector<std::shared_ptr<HttpExchange>>;
    return exchanges;
}

// Spaces, colons and line breaks are refused, so a method or header name cannot run into the rest
// of the request. The characters are unsigned because std::isalnum is undefined for negative
// values.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(char(c)) != std::string_view::npos;
    });
}

/// Why the request cannot be sent; empty when it can.
std::string Objection(const HttpRequest& request, const std::optional<Url>& url) {
    // Comes first, since the checks below dereference the URL.
    if (!url) return "Malformed URL";
    if (url->scheme != "http" && url->scheme != "https") return "Unsupported protocol";
    if (!IsToken(request.method)) return "Invalid method";
    // The length 3 is needed to include the zero character; without it the set would end after
    // "\r\n".
    for (const auto& [name, value] : request.headers)
        if (!IsToken(name) || value.find_first_of(std::string_view("\r\n\0", 3)) != value.npos) return "Invalid header";
    if (Lockstep::IsOn() && !url->IsLoopback()) return "Couldn't resolve host name";
    return {};
}

void Finish(HttpExchange& exchange, HttpResponse response, bool callsBack) {
    // Taken out even when it is not called: a callback that holds a handle to its own exchange
    // would otherwise keep both alive for good.
    const Http::Callback callback = std::exchange(exchange.callback, nullptr);
    // Set before the callback runs, so that a handle used inside it already shows the request as
    // done, with its response.
    exchange.isDone = true;
    exchange.response = std::move(response);
    if (callsBack && callback) Guarded("HTTP callback", [&] { callback(exchange.response); });
}

void GiveUp(HttpExchange& exchange, std::string error, bool callsBack) {
    HttpWorker::Abort(*exchange.status);
    Finish(exchange, {.error = std::move(error)}, callsBack);
}

void Update(HttpExchange& exchange) {
    if (exchange.isDone) return;
    // The order decides ties: a lost owner silences even an answer that has come, and an answer
    // that has come wins over a deadline passed in the same frame.
    if (!exchange.owner) GiveUp(exchange, "Request aborted", false);
    else if (exchange.status->response) Finish(exchange, exchange.status->TakeResponse(), true);
    else if (Clock::RealTime() >= exchange.deadline) GiveUp(exchange, "Request timeout", true);
}

float Fraction(std::uint64_t part, std::uint64_t whole) {
    // An unknown length is 0 and gives 0. With 750 of 1500 bytes the result is 0.5.
    return whole == 0 ? 0 : std::min(1.0f, float(part) / float(whole));
}

} // namespace

void HttpExchange::UpdateAll() {
    // Callbacks may append to the vector and move its storage, hence indices instead of iterators.
    // Erasing waits until the loop is over, so no index shifts.
    auto& exchanges = Exchanges();
    // A request that a callback makes waits for the next frame.
    for (std::size_t i = 0, count = exchanges.size(); i < count; ++i) Update(*exchanges[i]);
    std::erase_if(exchanges, [](const auto& exchange) { return exchange->isDone; });
}

int HttpExchange::LiveCount() {
    // Aborted exchanges stay in the list until the next UpdateAll, so they are left out here.
    return int(std::ranges::count_if(Exchanges(), [](const auto& exchange) { return !exchange->isDone; }));
}

std::string HttpResponse::Header(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) values.push_back(value);
    // Two Set-Cookie headers "a=1; Path=/" and "b=2" give "a=1; Path=/,b=2".
    return Join(values, ",");
}

bool HttpTransfer::IsDone() const { return !exchange || exchange->isDone; }

float HttpTransfer::DownloadProgress() const {
    if (!exchange) return 0;
    // A status is set only with a whole answer, so this gives 1 even if the length was never
    // known. A failed request keeps its last fraction.
    if (exchange->response.status != 0) return 1;
    return Fraction(exchange->status->progress.received, exchange->status->progress.toReceive);
}

std::uint64_t HttpTransfer::BytesReceived() const { return exchange ? exchange->status->progress.received : 0; }

float HttpTransfer::UploadProgress() const {
    if (!exchange) return 0;
    if (exchange->response.status != 0) return 1;
    // How much of a stalled upload fits into the system's buffers differs from run to run.
    if (Lockstep::IsOn()) return 0;
    return Fraction(exchange->status->progress.sent, exchange->status->progress.toSend);
}

const HttpResponse& HttpTransfer::Response() const {
    // Gives a handle without an exchange something lasting to refer to.
    static const HttpResponse none;
    return exchange ? exchange->response : none;
}

void HttpTransfer::Abort() const {
    // The callback that is dropped here may hold the last handle, this one included.
    if (const auto kept = exchange; !IsDone()) GiveUp(*kept, "Request aborted", false);
}

bool HttpTransfer::Awaiter::IsOver() { return HttpTransfer(exchange).IsDone(); }

HttpResponse HttpTransfer::Awaiter::await_resume() { return HttpTransfer(exchange).Response(); }

HttpTransfer Http::Send(Owner owner, HttpRequest request, Callback done) {
    const auto exchange = std::make_shared<HttpExchange>();
    exchange->owner = std::move(owner);
    exchange->callback = std::move(done);
    // Zero or less leaves the deadline at infinity.
    if (request.timeout > 0) exchange->deadline = Clock::RealTime() + request.timeout;
    // Listed before it is checked: a refused request is also ended by UpdateAll, so its callback
    // never runs inside Send.
    Exchanges().push_back(exchange);

    const std::optional<Url> url = Url::Parse(request.url);
    if (std::string objection = Objection(request, url); !objection.empty())
        exchange->status->response = HttpResponse{.error = std::move(objection)};
    else if (exchange->owner) HttpWorker::Start(std::move(request), *url, exchange->status);
    return HttpTransfer(exchange);
}

HttpTransfer Http::Get(Owner owner, std::string url, Callback done) {
    return Send(std::move(owner), {.url = std::move(url)}, std::move(done));
}

} // namespace Engine
