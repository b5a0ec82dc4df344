#include "entry/update/CurlHttp.h"

#include <curl/curl.h>

#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr long kConnectSeconds = 20;

std::unique_ptr<CurlHttp> m_curlHttp;

int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested();
}

}  // namespace

CurlHttp* CurlHttp::getInstance() {
    if (!m_curlHttp)
        m_curlHttp = std::make_unique<CurlHttp>();
    return m_curlHttp.get();
}

void CurlHttp::deleteInstance() {
    m_curlHttp.reset();
}

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp() {
    curl_global_cleanup();
}

bool CurlHttp::Start(const std::string& url, Delegate& delegate) {
    m_processType = ProcessType::Page;
    return transfer(url, delegate);
}

bool CurlHttp::StartFile(const std::string& fileName, const std::string& url, Delegate& delegate) {
    m_processType = ProcessType::File;
    fileName_ = fileName;
    reportedPercent_ = 0;
    return transfer(url, delegate);
}

void CurlHttp::expectBytes(std::int64_t total) {
    totalBytes_ = total;
    downloadedBytes_ = 0;
}

bool CurlHttp::transfer(const std::string& url, Delegate& delegate) {
    received_.clear();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl)
        return false;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_callback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop_);
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        logInfo("Cannot fetch %s: %s", url.c_str(), curl_easy_strerror(result));
        return false;
    }
    delegate.OnReceiveData(received_);
    return true;
}

std::size_t CurlHttp::write_callback(char* chunk, std::size_t size, std::size_t count, void* self) {
    auto& http = *static_cast<CurlHttp*>(self);
    const std::size_t bytes = size * count;
    http.received_.append(chunk, bytes);
    if (http.m_processType == ProcessType::File)
        http.InBox(bytes);
    return bytes;
}

void CurlHttp::InBox(std::size_t bytes) {
    downloadedBytes_ += static_cast<std::int64_t>(bytes);
    // An update of no bytes at all is complete from the start; one that brings more than it said is never more.
    const int percent =
        downloadedBytes_ >= totalBytes_
            ? 100
            : static_cast<int>(static_cast<float>(downloadedBytes_) / static_cast<float>(totalBytes_) * 100);

    const std::lock_guard lock(game().downloadMutex);
    // While the main thread lags behind, only whole steps are worth its time.
    if (percent > reportedPercent_ || game().downloadQueue.empty()) {
        game().downloadQueue.push_back({fileName_, percent});
        reportedPercent_ = percent;
    }
}

}  // namespace kvor
