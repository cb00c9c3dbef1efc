#pragma once

#include "engine/net/Http.h"
#include "engine/net/Lockstep.h"
#include "engine/net/PartialFile.h"
#include "engine/net/Url.h"

#include <optional>

namespace Engine::Detail {

/// How far a transfer has come.
struct HttpStatus {
    struct Progress {
        std::uint64_t received = 0, toReceive = 0, sent = 0, toSend = 0;
    };

    std::uint64_t id = 0;
    Progress progress;
    std::optional<HttpResponse> response;
    std::unique_ptr<PartialFile> file;

    /// Also puts a downloaded file in its place, so that an aborted request never leaves one.
    HttpResponse TakeResponse();
};

} // namespace Engine::Detail

/// The thread on which every HTTP transfer runs, started by the first. All of these calls are the main thread's.
namespace Engine::Detail::HttpWorker {

/// `Poll` keeps `status` up to date until it holds the response.
void Start(HttpRequest request, const Url& url, const std::shared_ptr<HttpStatus>& status);
void Abort(HttpStatus& status);
void Poll();
void ListAll(std::vector<Lockstep::Exchange>& exchanges);

} // namespace Engine::Detail::HttpWorker
