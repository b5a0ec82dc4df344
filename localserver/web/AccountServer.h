#pragma once

#include <string>

#include "localserver/store/Store.h"
#include "localserver/web/WebServer.h"

namespace localserver {

/// The publisher's account server: named accounts whose login yields a ticket for the game server.
/// Each operation returns the body of its HTTP reply.
namespace accounts {

/// The path carries the account's name and the digest of its password.
std::string login(Store& store, const WebRequest& request);
std::string registerTyped(Store& store, const WebRequest& request, const std::string& signingKey);
std::string registerQuick(Store& store, const WebRequest& request, const std::string& signingKey);
std::string bind(Store& store, const WebRequest& request, const std::string& signingKey);

}  // namespace accounts
}  // namespace localserver
