#pragma once

#include "core/services/Common.h"

namespace Platform::Core {

/// What every failed call hands to its caller.
struct ApiError {
    /// 0 when no answer came; else the HTTP status, or what the server wrote into its own error record.
    int status = 0;
    std::string message;
    std::string stack = {};

    /// The message, without any secret that the server quoted in it.
    std::string ForLog() const;
};
RECORD(ApiError, status, message, stack)

/// The envelope of every REST answer.
struct ApiResponse {
    ApiResponse() = default;
    ApiResponse(const ApiResponse&) = default;
    ApiResponse& operator=(const ApiResponse&) = default;
    virtual ~ApiResponse() = default;

    /// Servers differ in how they say yes: either the flag or a 2xx status without an error will do.
    virtual bool IsSuccessful() const { return success || (statusCode >= 200 && statusCode <= 299 && !error); }

    bool success = false;
    std::string message;
    std::optional<ApiError> error;
    /// The HTTP status, set by the transport and never read from the body.
    int statusCode = 0;
};
RECORD(ApiResponse, success, message, error)

/// A record in `data` is a std::optional, since a server may leave it out; a missing list is empty.
template <class T> struct ApiDataResponse : ApiResponse {
    T data{};
    RECORD_INSIDE(ApiDataResponse, (ApiResponse), data)
};

struct PaginationMeta {
    int total = 0;
    /// Counted from 1.
    int page = 0;
    int limit = 0;
    int pages = 0;
};
RECORD(PaginationMeta, total, page, limit, pages)

template <class Item> struct ApiPaginatedResponse : ApiResponse {
    std::vector<Item> data;
    std::optional<PaginationMeta> meta;
    RECORD_INSIDE(ApiPaginatedResponse, (ApiResponse), data, meta)
};

} // namespace Platform::Core
