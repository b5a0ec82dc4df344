/*
 * Runs each request as a blocking libcurl transfer on its own thread and answers it on the main
 * thread. send() files the callback under a number and starts the worker, which posts that number
 * with the response to the director; deliver() then looks the number up. Workers never touch the
 * map, so it needs no lock.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <thread>

#include "engine/scene/Director.h"

namespace engine::http {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kTransferTimeoutSeconds = 60;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = 16 << 20;

struct Transfer {
    Callback<const HttpResponse&> onCompleted;
    std::jthread thread;
};

// Main thread only: a worker knows nothing of its transfer but the number.
std::map<int, Transfer>& transfers() {
    static std::map<int, Transfer> instance;
    return instance;
}

std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // A return other than the count makes libcurl end the transfer with a write error, so the body
    // never grows past 16 << 20 = 16777216 bytes.
    if (body.size() + count > kMaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

int abortWhenStopped(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(token)->stop_requested() ? 1 : 0;
}

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList headerList(const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    for (const std::string& header : headers)
        list = curl_slist_append(list, header.c_str());
    return {list, curl_slist_free_all};
}

void describe(CURL* curl, const HttpRequest& request) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Without this libcurl may time out name lookups with signals, which do not go together with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    if (request.method == HttpRequest::Method::Post) {
        // libcurl does not copy the body, so the request must outlive the transfer. With an
        // explicit size the body may contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
}

HttpResponse perform(const HttpRequest& request, const std::stop_token& stop) {
    HttpResponse response{.tag = request.tag};
    const HeaderList headers = headerList(request.headers);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    describe(curl.get(), request);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
    // Progress calls are off by default, and abortWhenStopped() depends on them.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &stop);

    const CURLcode result = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A 204 passes, since 204 / 100 is 2. A body cut off at the limit fails although its status
    // may be 200.
    response.succeeded = result == CURLE_OK && status / 100 == 2;
    if (!response.succeeded)
        response.error = curl_easy_strerror(result == CURLE_OK ? CURLE_HTTP_RETURNED_ERROR : result);
    return response;
}

void deliver(int id, const HttpResponse& response) {
    // The entry is taken out before the call, so the callback may send or cancel, and its own
    // request no longer counts as busy. The thread is joined afterwards; it has already posted its
    // answer.
    if (auto transfer = transfers().extract(id))
        transfer.mapped().onCompleted(response);
}

}  // namespace

void send(HttpRequest request, Callback<const HttpResponse&> onCompleted) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    static int lastId = 0;

    const int id = ++lastId;
    auto work = [id, request = std::move(request), &mainThread = director()](const std::stop_token& stop) {
        mainThread.post([id, response = perform(request, stop)] { deliver(id, response); });
    };
    transfers().emplace(id, Transfer{std::move(onCompleted), std::jthread(std::move(work))});
}

bool isBusy() {
    return !transfers().empty();
}

void cancelAll() {
    // All are told to stop first, so they wind down together; clear() then joins them one by one.
    // Answers already posted find no entry and are dropped.
    for (auto& [id, transfer] : transfers())
        transfer.thread.request_stop();
    transfers().clear();
}

}  // namespace engine::http
