/*
 * Holds what one libcurl transfer needs to keep alive while it runs: the request whose body
 * libcurl reads in place, the header list, and the answer as it grows.
 */
#pragma once

#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

namespace Engine::Detail {

/// One request as libcurl runs it. It is made on the main thread and then belongs to the HTTP thread.
class CurlTransfer {
public:
    CurlTransfer(std::uint64_t id, HttpRequest request, const Url& url);
    // libcurl holds `this` and pointers into the members, so the object can be neither copied nor
    // moved.
    CurlTransfer(const CurlTransfer&) = delete;
    ~CurlTransfer();

    void AddTo(CURLM* runner);
    bool Is(const CURL* handle) const { return handle == easy; }
    HttpStatus Status() const;
    HttpStatus Finish(CURLcode result);

private:
    // The call is variadic and converts nothing: numbers must be passed as long or curl_off_t,
    // whichever the option takes.
    template <class Value> void Set(CURLoption option, Value value) { curl_easy_setopt(easy, option, value); }
    void SetMethodAndBody();
    void SetHeaders();
    int StatusCode() const;
    bool GoesToFile() const;
    PartialFile& File();
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer);

    std::uint64_t id;
    HttpRequest request;
    CURL* easy = curl_easy_init();
    // Null until AddTo.
    CURLM* multi = nullptr;
    curl_slist* headerLines = nullptr;
    HttpResponse response;
    std::uint64_t received = 0;
    std::unique_ptr<PartialFile> file;
};

} // namespace Engine::Detail
