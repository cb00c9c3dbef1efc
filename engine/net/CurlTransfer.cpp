/*
 * Turns one request into a configured libcurl handle and collects what comes back. The constructor
 * sets all options before AddTo gives the handle to a multi handle; from then on libcurl calls
 * OnHeader and OnBody, which fill the response or a partial file. Status may be asked for in
 * between. Finish comes once, at the end, because it moves the response and the file out.
 */
#include "engine/net/CurlTransfer.h"

#include "engine/base/Strings.h"
#include "engine/net/Network.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine::Detail {
namespace {

// 536,870,912 bytes. The shift is done in int, where 2048 << 20 would no longer fit.
constexpr std::size_t maxBodyInMemory = 512 << 20;
constexpr std::size_t maxHeaderCount = 1000;

// `what` has to be one of the infos ending in _T, since libcurl writes a curl_off_t through the
// pointer. An unknown content length is reported as -1 and becomes 0 here.
std::uint64_t Count(CURL* easy, CURLINFO what) {
    curl_off_t count = 0;
    curl_easy_getinfo(easy, what, &count);
    return std::uint64_t(std::max<curl_off_t>(count, 0));
}

} // namespace

CurlTransfer::CurlTransfer(std::uint64_t number, HttpRequest given, const Url& url)
    : id(number), request(std::move(given)) {
    // libcurl copies string options, so the temporary may die at once. The body in
    // SetMethodAndBody is the exception.
    Set(CURLOPT_URL, url.ToString().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, 10L);
    // Transfers run beside other threads, where libcurl must not use signals for its time-outs.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise aborting a request waits for its name look-up, and holds up all the others.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_TCP_KEEPALIVE, 1L);
    Set(CURLOPT_USERAGENT, "Velquora");
    Set(CURLOPT_BUFFERSIZE, 256L << 10);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    if (url.IsLoopback()) Set(CURLOPT_PROXY, "");
    if (const std::string& trusted = Network::TrustedCertificates(); !trusted.empty()) {
        Set(CURLOPT_CAINFO, trusted.c_str());
        // Without this, libcurl's default certificate directory would be trusted besides the given
        // file. The cast gives the variadic call the pointer type it reads.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    if (Lockstep::IsOn()) {
        // This has to come before SetHeaders, which reads the list only once.
        request.headers.emplace_back(Lockstep::header, Lockstep::Tag('h', id));
        // A request that dies on a reused connection is quietly sent again, and whether there is one depends on timing.
        Set(CURLOPT_FORBID_REUSE, 1L);
    }
    SetMethodAndBody();
    SetHeaders();
}

CurlTransfer::~CurlTransfer() {
    // A handle leaves its multi handle before it is cleaned up, and the header list goes last
    // because the handle points into it.
    if (multi) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerLines);
}

void CurlTransfer::SetMethodAndBody() {
    const std::string method = ToUpper(request.method);
    if (method == "HEAD") Set(CURLOPT_NOBODY, 1L);
    if (method == "GET" || method == "HEAD") return;

    // With the size given, libcurl does not look for a terminating zero, so the body may hold zero
    // bytes.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    // Only the pointer is kept: `request.body` must stay unchanged and in place until the transfer
    // ends.
    Set(CURLOPT_POSTFIELDS, request.body.data());
    if (method == "POST") return;
    // This replaces just the word in the request line; the body is still sent the way a POST sends
    // it.
    Set(CURLOPT_CUSTOMREQUEST, method.c_str());
    // The method is kept across a redirect, so the body must be too: an empty PUT would erase its target.
    Set(CURLOPT_POSTREDIR, long(CURL_REDIR_POST_ALL));
}

void CurlTransfer::SetHeaders() {
    const auto add = [&](const std::string& line) { headerLines = curl_slist_append(headerLines, line.c_str()); };
    // To libcurl "Name;" is an empty header, and "Name:" leaves out one that it would add by itself.
    for (const auto& [name, value] : request.headers) add(IsBlank(value) ? name + ";" : name + ": " + value);
    // Keeps libcurl from labelling a body as form data. A Content-Type that the request brings is
    // still sent.
    add("Content-Type:");
    // Otherwise a large body may first wait for the server's "100 Continue".
    add("Expect:");
    Set(CURLOPT_HTTPHEADER, headerLines);
}

void CurlTransfer::AddTo(CURLM* runner) {
    multi = runner;
    curl_multi_add_handle(multi, easy);
}

int CurlTransfer::StatusCode() const {
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return int(code);
}

// The status is known before the body arrives, so a 404's body goes to memory even when a file was
// asked for.
bool CurlTransfer::GoesToFile() const { return !request.downloadTo.empty() && StatusCode() / 100 == 2; }

PartialFile& CurlTransfer::File() {
    // Made with the first piece of body, or by Finish when a 2xx answer is empty.
    if (!file) file = std::make_unique<PartialFile>(request.downloadTo, id);
    return *file;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t, std::size_t size, void* transfer) {
    HttpHeaders& headers = static_cast<CurlTransfer*>(transfer)->response.headers;
    const std::string_view line(data, size);
    // Each answer in a chain starts with such a line. After a 302 and then a 200, only the headers
    // of the 200 are left.
    if (line.starts_with("HTTP/")) headers.clear();
    else if (const std::size_t colon = line.find(':'); colon != line.npos)
        headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    // Any return other than `size` makes libcurl end the transfer; the 1001st header does so.
    return headers.size() <= maxHeaderCount ? size : 0;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    self.received += size;
    if (self.GoesToFile()) return self.File().Append({data, size}) ? size : 0;
    // Checked before appending, so the piece that crosses the limit is never stored. Files have no
    // such limit.
    if (self.received > maxBodyInMemory) return 0;
    self.response.body.append(data, size);
    return size;
}

HttpStatus CurlTransfer::Status() const {
    return {.id = id,
            .progress = {.received = received,
                         .toReceive = Count(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T),
                         .sent = Count(easy, CURLINFO_SIZE_UPLOAD_T),
                         .toSend = request.body.size()}};
}

HttpStatus CurlTransfer::Finish(CURLcode result) {
    // A failed close turns a finished download into a write error, so it is not reported as a
    // success.
    if (result == CURLE_OK && GoesToFile() && !File().Close()) result = CURLE_WRITE_ERROR;
    HttpStatus status = Status();
    if (result != CURLE_OK) {
        file.reset();
        // A fresh response with status 0: headers and body that came before the failure are not
        // passed on.
        status.response = HttpResponse{.error = curl_easy_strerror(result)};
        return status;
    }
    response.status = StatusCode();
    if (!response.IsSuccess()) response.error = fmt::format("HTTP {}", response.status);
    status.response = std::move(response);
    // The file is closed but not yet committed; HttpStatus::TakeResponse does that.
    status.file = std::move(file);
    return status;
}

} // namespace Engine::Detail
