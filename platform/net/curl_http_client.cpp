/*
 * Runs HTTP requests on one curl multi handle, driven by the thread that calls Update. Send builds
 * a Transfer that owns its easy handle, header list and request, and stores it under its id; a
 * request that cannot start becomes a ready answer in a second list. Update gathers ready answers
 * and finished transfers first, then runs their callbacks once both containers are up to date. The
 * blocking helper wraps a temporary client in a wait-and-update loop.
 */
#include "platform/net/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <mutex>

#include "platform/log/log.h"

namespace platform::net {

// The switch has no default, so a compiler can warn about a value left out; a number outside the
// enum ends at "Unknown".
std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

namespace {

// Set for the first URL and for redirects alike, so a redirect cannot switch to another scheme
// such as file.
constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 5;

// call_once lets any number of clients, even on different threads, set up the library once per
// process.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only explicit http:// and https:// URLs; curl would otherwise guess a scheme.
bool HasAllowedScheme(std::string_view url) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https";
}

HttpResponse Refused(const HttpRequest& request) {
    HttpResponse response;
    response.Result = HttpResult::ConnectionError;
    response.Error = Str("scheme not allowed (http and https only): ", request.Url);
    return response;
}

}  // namespace

// curl holds the address of this object and of its ErrorBuffer, so it must not move while the
// transfer runs; the unique_ptr in m_transfers keeps it in place when the map rehashes. Easy must
// be taken out of the multi handle before this object is destroyed.
struct CurlHttpClient::Transfer {
    RequestId Id = 0;
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    HttpRequest Request;
    ResponseCallback Callback;
    std::string ResponseBody;
    size_t MaxResponseBytes = 0;
    bool TooLarge = false;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list, which curl does
        // not copy.
        if (Easy) curl_easy_cleanup(Easy);
        if (Headers) curl_slist_free_all(Headers);
    }

    // curl calls this for each chunk of the body, already decompressed, so the limit applies to
    // the unpacked size.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // The body never exceeds the limit, so the subtraction cannot wrap, whereas adding the
        // sizes could. With a limit of 100 and 90 bytes held, a chunk of 16 is over the 10 left
        // and is dropped whole.
        if (bytes > self->MaxResponseBytes - self->ResponseBody.size()) {
            self->TooLarge = true;
            return 0;  // makes curl stop with CURLE_WRITE_ERROR
        }
        self->ResponseBody.append(data, bytes);
        return bytes;
    }

    // False when curl refused an option (then the transfer is not started).
    bool Configure() {
        Easy = curl_easy_init();
        if (!Easy) return false;
        bool ok = true;
        // After the first refused option ok stays false and the later calls are skipped.
        auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(Easy, option, value) == CURLE_OK; };
        set(CURLOPT_URL, Request.Url.c_str());
        set(CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_ERRORBUFFER, ErrorBuffer);
        set(CURLOPT_WRITEFUNCTION, &Transfer::Write);
        set(CURLOPT_WRITEDATA, static_cast<void*>(this));
        set(CURLOPT_PRIVATE, static_cast<void*>(this));
        if (Request.TimeoutSeconds > 0) {
            // Rounding up matters because curl reads 0 as no time limit: 0.0004 s is 0.4 ms and
            // becomes 1. The cap of 1e9 ms keeps the cast within a 32-bit long.
            const double ms = std::ceil(Request.TimeoutSeconds * 1000.0);
            set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(ms, 1e9)));
        }
        // curl keeps only a pointer to the body, so Request must stay unchanged until the transfer
        // ends. The explicit size lets the body contain zero bytes.
        if (Request.Method == HttpMethod::Post) {
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Request.Body.size()));
            set(CURLOPT_POSTFIELDS, Request.Body.c_str());
        }
        for (const auto& [name, value] : Request.Headers) {
            curl_slist* grown = curl_slist_append(Headers, Str(name, ": ", value).c_str());
            // A failed append leaves the old list intact, still held by Headers for the destructor
            // to free.
            if (!grown) return false;
            Headers = grown;
        }
        if (Headers) set(CURLOPT_HTTPHEADER, Headers);
        return ok;
    }

    // Moves the collected body out, so it is meant to run once per transfer. When curl reports an
    // error, a partly received body is not passed on.
    HttpResponse Finish(CURLcode code) {
        HttpResponse response;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &response.StatusCode);
        // curl does not fill the buffer for every error; the generic text for the code stands in
        // then.
        const std::string detail = ErrorBuffer[0] ? std::string(ErrorBuffer) : std::string(curl_easy_strerror(code));
        if (code == CURLE_OK) {
            response.Body = std::move(ResponseBody);
            // curl reports CURLE_OK for a 404 as well, because CURLOPT_FAILONERROR is not set.
            if (response.StatusCode >= 400) {
                response.Result = HttpResult::ProtocolError;
                response.Error = Str("HTTP ", response.StatusCode);
            } else {
                response.Result = HttpResult::Success;
            }
        } else if (TooLarge) {
            // Tested before the curl codes, because the stop forced by Write shows up as
            // CURLE_WRITE_ERROR too.
            response.Result = HttpResult::DataProcessingError;
            response.Error = Str("response larger than ", MaxResponseBytes, " bytes");
        } else if (code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
            response.Result = HttpResult::DataProcessingError;
            response.Error = detail;
        } else {
            response.Result = HttpResult::ConnectionError;
            response.Error = detail;
        }
        return response;
    }
};

CurlHttpClient::CurlHttpClient(size_t maxResponseBytes) : m_maxResponseBytes(maxResponseBytes) {
    GlobalInit();
    m_multi = curl_multi_init();
    if (!m_multi) Log::Error("http: cannot create the transfer set; every request will fail");
}

// Order matters: each easy handle leaves the multi handle, then is freed with its Transfer, and
// the multi handle goes last.
CurlHttpClient::~CurlHttpClient() {
    for (auto& [id, transfer] : m_transfers) {
        if (m_multi) curl_multi_remove_handle(static_cast<CURLM*>(m_multi), transfer->Easy);
    }
    m_transfers.clear();
    if (m_multi) curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

// An id is used up even when the request cannot start, so the caller hears of every failure the
// same way, through the callback in a later Update.
RequestId CurlHttpClient::Send(HttpRequest request, ResponseCallback callback) {
    const RequestId id = m_nextId++;
    if (!HasAllowedScheme(request.Url)) {
        Log::Warning(Str("http: refused ", request.Url, " (http and https only)"));
        m_refused.push_back({id, {std::move(callback), Refused(request)}});
        return id;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->Id = id;
    // The request must reach its final place before Configure, which gives curl pointers into it.
    transfer->Request = std::move(request);
    transfer->Callback = std::move(callback);
    transfer->MaxResponseBytes = m_maxResponseBytes;
    if (!m_multi || !transfer->Configure() ||
        curl_multi_add_handle(static_cast<CURLM*>(m_multi), transfer->Easy) != CURLM_OK) {
        HttpResponse failed;
        failed.Result = HttpResult::ConnectionError;
        failed.Error = "cannot start the request";
        m_refused.push_back({id, {std::move(transfer->Callback), std::move(failed)}});
        return id;
    }
    m_transfers.emplace(id, std::move(transfer));
    return id;
}

// A request sits in only one of the two containers, so the refused list is searched only when no
// running transfer has the id.
bool CurlHttpClient::Cancel(RequestId id) {
    if (auto it = m_transfers.find(id); it != m_transfers.end()) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), it->second->Easy);
        m_transfers.erase(it);
        return true;
    }
    const auto refused = std::find_if(m_refused.begin(), m_refused.end(), [id](const auto& r) { return r.first == id; });
    if (refused == m_refused.end()) return false;
    m_refused.erase(refused);
    return true;
}

void CurlHttpClient::Update() {
    // Collect first, call back afterwards: callbacks may send or cancel.
    std::vector<std::pair<ResponseCallback, HttpResponse>> done;
    for (auto& [id, pair] : m_refused) done.push_back(std::move(pair));
    m_refused.clear();

    if (m_multi && !m_transfers.empty()) {
        auto* multi = static_cast<CURLM*>(m_multi);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
            const CURLcode code = message->data.result;  // read before the handle goes
            curl_multi_remove_handle(multi, message->easy_handle);
            if (!transfer) continue;
            auto it = m_transfers.find(transfer->Id);
            if (it == m_transfers.end()) continue;
            // Both the callback and the answer are taken from the transfer before the erase below
            // destroys it.
            done.emplace_back(std::move(transfer->Callback), transfer->Finish(code));
            m_transfers.erase(it);
        }
    }

    // The list is local, so a callback that sends or cancels cannot disturb this loop. A
    // std::exception is logged and the remaining callbacks still run.
    for (auto& [callback, response] : done) {
        if (!callback) continue;
        try {
            callback(response);
        } catch (const std::exception& e) {
            Log::Exception(Str("http: response callback threw: ", e.what()));
        }
    }
}

// Inside a callback the whole batch being delivered is already left out of the count.
size_t CurlHttpClient::PendingCount() const { return m_transfers.size() + m_refused.size(); }

void CurlHttpClient::WaitForActivity(int maxMilliseconds) {
    if (!m_refused.empty() || !m_multi || m_transfers.empty()) return;
    // Unlike curl_multi_wait, curl_multi_poll also waits when curl has no socket to watch yet,
    // which keeps callers' loops from spinning.
    curl_multi_poll(static_cast<CURLM*>(m_multi), nullptr, 0, std::max(0, maxMilliseconds), nullptr);
}

HttpResponse SendBlocking(const HttpRequest& request, size_t maxResponseBytes) {
    if (!HasAllowedScheme(request.Url)) return Refused(request);
    HttpResponse response;
    CurlHttpClient client(maxResponseBytes);
    bool delivered = false;
    client.Send(request, [&](const HttpResponse& r) {
        response = r;
        delivered = true;
    });
    // A request that fails to start ends this loop too, since the first Update delivers its queued
    // answer. With no time limit set, the loop lasts as long as the transfer.
    while (!delivered) {
        client.WaitForActivity(100);
        client.Update();
    }
    return response;
}

}  // namespace platform::net
