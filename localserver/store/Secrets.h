#pragma once

#include <string>

namespace localserver {

std::string randomToken();
std::string md5Hex(const std::string& text);

/// A salted, stretched hash, fit for storing in place of a password.
std::string hashSecret(const std::string& secret);
bool secretMatches(const std::string& secret, const std::string& hash);

}  // namespace localserver
