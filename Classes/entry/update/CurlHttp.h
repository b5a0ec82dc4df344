#pragma once

#include <atomic>
#include <cstdint>
#include <stop_token>
#include <string>

namespace kvor {

/// The blocking HTTP transfers of the update thread, one at a time, and their progress reports.
class CurlHttp {
public:
    /// Is handed the body of a successful transfer, on the thread that made it.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void OnReceiveData(const std::string& bytes) = 0;
    };

    /// The first call must come from the main thread.
    static CurlHttp* getInstance();
    static void deleteInstance();

    CurlHttp();
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp();

    /// One GET. False when the transfer fails, is stopped or ends with an error status.
    bool Start(const std::string& url, Delegate& delegate);
    /// The same for a file of the update, whose bytes count towards the progress.
    bool StartFile(const std::string& fileName, const std::string& url, Delegate& delegate);
    /// A stop request ends the transfer under way within a second, even a stalled one.
    void setStopToken(std::stop_token stop) { stop_ = std::move(stop); }

    void setGameUpdateUrl(std::string url) { gameUpdateUrl_ = std::move(url); }
    const std::string& getGameUpdateUrl() const { return gameUpdateUrl_; }

    /// Starts the progress of an update of this size.
    void expectBytes(std::int64_t total);
    /// Any thread may ask.
    std::int64_t totalBytes() const { return totalBytes_; }

private:
    enum class ProcessType { Page, File };

    static std::size_t write_callback(char* chunk, std::size_t size, std::size_t count, void* self);
    bool transfer(const std::string& url, Delegate& delegate);
    void InBox(std::size_t bytes);

    std::stop_token stop_;
    std::string gameUpdateUrl_;
    ProcessType m_processType = ProcessType::Page;
    std::string received_;
    std::string fileName_;
    std::atomic<std::int64_t> totalBytes_ = 0;
    std::int64_t downloadedBytes_ = 0;
    int reportedPercent_ = 0;
};

}  // namespace kvor
