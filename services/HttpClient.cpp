/*
 * Runs one blocking libcurl transfer per call and reports the outcome in an HttpResponse instead
 * of throwing on a failed transfer. Get and Post both go through Perform, which checks the
 * address, sets up a handle and passes a Transfer on its own stack to the body, header and
 * progress callbacks. Those callbacks collect the answer, enforce the size limit and watch the
 * cancel flag. Perform then turns curl's result code into either a full response or an error text.
 */
#include "services/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <charconv>
#include <mutex>

namespace hexpop {
namespace {

constexpr long kMaxRedirects = 3;

void InitCurlOnce() {
    static std::once_flag once;
    // Several workers may make their first request together; call_once lets one initialise curl
    // while the others wait.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::string body;
    size_t maxBody = 0;
    bool tooLarge = false;
    long retryAfter = -1;
    const std::atomic<bool>* cancel = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The limit itself is still accepted. With the default 262144 bytes and 262000 already held, a
    // chunk of 144 fits, while one of 200 stops the transfer.
    if (transfer->body.size() + bytes > transfer->maxBody) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    constexpr std::string_view name = "retry-after:";
    // Curl passes one header line at a time, without a terminating zero, so the length is checked
    // before the name is compared. The comparison ignores case because header names do.
    if (line.size() > name.size()) {
        bool match = true;
        for (size_t i = 0; i < name.size() && match; ++i) {
            match = std::tolower(static_cast<unsigned char>(line[i])) == name[i];
        }
        if (match) {
            std::string_view value = line.substr(name.size());
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            long seconds = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            // Parsing stops at the first non-digit, so "120" followed by the line ending gives
            // 120. The date form of this header fails to parse and a negative number is refused;
            // both leave the value as it was.
            if (ec == std::errc{} && seconds >= 0) transfer->retryAfter = seconds;
            (void)end;
        }
    }
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // A non-zero result makes curl abort with CURLE_ABORTED_BY_CALLBACK, which Perform reports as
    // "canceled".
    return transfer->cancel && transfer->cancel->load(std::memory_order_acquire) ? 1 : 0;
}

HttpResponse Perform(const std::string& url, const std::string_view* postBody, std::string_view contentType,
                     const HttpLimits& limits, const std::atomic<bool>* cancel) {
    HttpResponse response;
    if (!HttpClient::IsWebAddress(url)) {
        response.error = "only http:// and https:// addresses are used";
        return response;
    }
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP library could not start";
        return response;
    }
    Transfer transfer;
    transfer.maxBody = limits.maxBodyBytes;
    transfer.cancel = cancel;
    // Curl writes into this buffer during the transfer, so it has to live as long as the handle
    // uses it.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Worker threads: no signals for time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Stops early when the server announces a size over the limit; OnBody catches answers whose
    // size is not known beforehand.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Curl calls the progress function only with this set to 0, so cancelling depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Hexpop/" HEXPOP_VERSION);
    if (postBody) {
        const std::string type = "Content-Type: " + std::string(contentType);
        headers = curl_slist_append(headers, type.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // The size must be set before COPYPOSTFIELDS: curl then copies exactly that many bytes,
        // including any zero bytes, and the temporary string may go away after the call.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, std::string(*postBody).c_str());
    }

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        // An HTTP error such as 404 also lands here, since curl reports only whether the transfer
        // worked; callers use Succeeded to check the status.
        response.transferred = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
        response.retryAfterSeconds = transfer.retryAfter;
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response.error = "canceled";
    } else {
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    }
    // The list must stay alive until the transfer has ended; for a GET it is null, which curl
    // accepts.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace

HttpResponse HttpClient::Get(const std::string& url, const HttpLimits& limits, const std::atomic<bool>* cancel) {
    return Perform(url, nullptr, {}, limits, cancel);
}

HttpResponse HttpClient::Post(const std::string& url, std::string_view body, std::string_view contentType,
                              const HttpLimits& limits, const std::atomic<bool>* cancel) {
    // The pointer is what selects POST, so an empty body is still sent as a POST.
    return Perform(url, &body, contentType, limits, cancel);
}

bool HttpClient::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("http://")) rest = url.substr(7);
    else if (url.starts_with("https://")) rest = url.substr(8);
    else return false;
    return !rest.empty() && rest.front() != '/';
}

}  // namespace hexpop
