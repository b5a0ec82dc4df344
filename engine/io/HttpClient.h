#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::string body{};
    std::vector<std::string> headers{};  ///< "Name: value"
    std::string tag{};                   ///< Comes back with the response.
};

struct HttpResponse {
    std::string tag{};
    bool succeeded = false;  ///< The transfer ended with a 2xx status.
    int status = 0;          ///< 0 when no server answered.
    std::string body{};
    std::string error{};
};

/// Transfers run on threads of their own; requests are made and answered on the main thread.
namespace http {

/// The callback runs once, at the start of a later frame.
void send(HttpRequest request, Callback<const HttpResponse&> onCompleted);

/// Whether a request has yet to deliver its response.
bool isBusy();

/// Abandons every request without calling back, and waits for the threads.
void cancelAll();

}  // namespace http
}  // namespace engine
