#pragma once

#include <string>

namespace engine {

/// Small settings by key, kept in the writable folder. Every change is saved atomically.
class UserDefaults {
public:
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
};

UserDefaults& userDefaults();

}  // namespace engine
