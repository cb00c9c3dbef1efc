#pragma once

#include "engine/net/Http.h"
#include "engine/net/HttpWorker.h"

#include <limits>

namespace Engine::Detail {

/// The main thread's side of one request, from `Http::Send` until its callback.
struct HttpExchange {
    Owner owner;
    Http::Callback callback;
    double deadline = std::numeric_limits<double>::infinity();
    std::shared_ptr<HttpStatus> status = std::make_shared<HttpStatus>();
    bool isDone = false;
    HttpResponse response;

    /// Ends what is answered, late or ownerless, in the order in which the requests were made.
    static void UpdateAll();
    static int LiveCount();
};

} // namespace Engine::Detail
