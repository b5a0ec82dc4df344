#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace localserver {

struct WebRequest {
    std::string host;                   ///< As the client addressed this machine, without the port.
    std::vector<std::string> captures;  ///< The groups of the path's pattern.
    std::map<std::string, std::string> parameters;

    std::string parameter(const std::string& name) const;
};

/// A small HTTP server on its own threads.
class WebServer {
public:
    using Handler = std::function<std::string(const WebRequest&)>;

    /// Throws when the port is taken. Port 0 picks a free one.
    WebServer(const std::string& address, int port);
    ~WebServer();

    int port() const { return port_; }

    /// Answers GET and POST on the paths that match a regular expression.
    void route(const std::string& pattern, const Handler& handler);
    /// Serves a folder's files, ahead of the routes.
    void serveFolder(const std::string& path, const std::string& folder);
    void start();

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

}  // namespace localserver
