#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Only http and https are spoken, certificates are checked, and there is no cookie jar. Redirects are followed, but
/// "Authorization" and "Cookie" do not follow one to another host.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// A line break in a name or value fails the request.
    HttpHeaders headers;
    /// Never sent with GET or HEAD.
    std::string body;
    /// Seconds of real time for the whole exchange; 0 is no limit.
    double timeout = 0;
    /// When set, a 2xx answer goes to this file instead of `body`. The file appears only when it is whole.
    std::string downloadTo;
};

struct HttpResponse {
    /// 0 when no whole answer came: no network, a time-out, a refused certificate, a cut-off body.
    int status = 0;
    /// Empty for a 2xx answer; otherwise what went wrong, as "Request timeout" or "HTTP 404".
    std::string error;
    /// Those of the last answer, in their order.
    HttpHeaders headers;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status < 300; }
    /// Found in any case; repeated headers are joined by commas. Empty when absent.
    std::string Header(std::string_view name) const;
};

namespace Detail {
struct HttpExchange;
}

/// A request under way. Dropping the handle leaves it running. `co_await` gives its response; that of an aborted
/// request has status 0.
class HttpTransfer {
public:
    HttpTransfer() = default;
    explicit HttpTransfer(std::shared_ptr<Detail::HttpExchange> started) : exchange(std::move(started)) {}

    bool IsDone() const;
    /// In 0..1. While the length is unknown it stays 0.
    float DownloadProgress() const;
    /// Of the body, so far; it grows also while the length is unknown.
    std::uint64_t BytesReceived() const;
    float UploadProgress() const;
    /// Empty until it is done. It lives as long as a handle does.
    const HttpResponse& Response() const;
    /// Ends it now, without its callback.
    void Abort() const;

    struct Awaiter final : Waiting {
        explicit Awaiter(std::shared_ptr<Detail::HttpExchange> awaited) : exchange(std::move(awaited)) {}
        bool IsOver() override;
        HttpResponse await_resume();
        std::shared_ptr<Detail::HttpExchange> exchange;
    };
    Awaiter operator co_await() const { return Awaiter(exchange); }

private:
    std::shared_ptr<Detail::HttpExchange> exchange;
};

} // namespace Engine

/// `const HttpResponse response = co_await Http::Get(this, url);`
namespace Engine::Http {

using Callback = std::function<void(const HttpResponse&)>;

/// `done` runs on the main thread in a later frame, whatever the outcome. The request is aborted with its owner.
HttpTransfer Send(Owner owner, HttpRequest request, Callback done = {});
HttpTransfer Get(Owner owner, std::string url, Callback done = {});

} // namespace Engine::Http
