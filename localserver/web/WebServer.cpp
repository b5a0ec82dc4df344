/*
 * Wraps an httplib server: the constructor binds the port, start begins to accept on a background
 * thread, and the destructor stops and joins it. Handlers see a WebRequest instead of the
 * library's types. They run on the worker threads, so two may run at once and must guard what they
 * share.
 */
#include "localserver/web/WebServer.h"

#include <httplib.h>

#include "localserver/protocol/Text.h"

namespace localserver {
namespace {

constexpr std::size_t kWorkers = 2;
constexpr std::size_t kLongestBody = 4096;

WebRequest toWebRequest(const httplib::Request& request) {
    WebRequest result;
    const std::string host = request.get_header_value("Host");
    // The port is cut off at the last colon: localhost:8080 becomes localhost. Without a colon,
    // rfind gives npos and the whole text stays.
    result.host = host.substr(0, host.rfind(':'));
    // Group 0 is the whole path, so the captures begin at 1.
    for (std::size_t group = 1; group < request.matches.size(); ++group)
        result.captures.push_back(request.matches[group]);
    result.parameters = {request.params.begin(), request.params.end()};
    return result;
}

// The library's default lets two servers share a port, which would hide that one is already running.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

std::string WebRequest::parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
}

WebServer::WebServer(const std::string& address, int port)
    : server_(std::make_unique<httplib::Server>()), port_(port) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_socket_options(reuseAddressOnly);
    // One request per connection, so that an idle client does not keep one of the few workers
    // waiting.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kLongestBody);

    // The library picks the port and returns a negative number on failure, which the next check
    // turns into the exception.
    if (port == 0)
        port_ = server_->bind_to_any_port(address);
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(address, port)))
        throw std::runtime_error("cannot listen on " + fields(':', address, port) + ": is the port in use?");
}

WebServer::~WebServer() {
    // Only a running server closes its socket when it is stopped.
    if (!thread_.joinable())
        start();
    server_->stop();
    thread_.join();
}

void WebServer::route(const std::string& pattern, const Handler& handler) {
    // The handler is captured by value, since the reference ends with this call while the route
    // stays.
    const auto respond = [handler](const httplib::Request& request, httplib::Response& response) {
        response.set_content(handler(toWebRequest(request)), "text/plain; charset=utf-8");
    };
    server_->Get(pattern, respond);
    server_->Post(pattern, respond);
}

void WebServer::serveFolder(const std::string& path, const std::string& folder) {
    server_->set_mount_point(path, folder);
}

// Call it once: assigning to a thread that is still joinable ends the program.
void WebServer::start() {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits until the server runs, because a stop before that would have no effect and the join
    // would hang.
    while (!server_->is_running())
        std::this_thread::yield();
}

}  // namespace localserver
