#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kvor {

/// Writes and reads the flat JSON objects that are exchanged with the publisher's SDK.
class SimpleJson {
public:
    using Values = std::map<std::string, std::string>;

    void Add(const std::string& key, bool value);
    void Add(const std::string& key, int value);
    void Add(const std::string& key, std::int64_t value);
    /// Written with two decimals.
    void Add(const std::string& key, float value);
    void Add(const std::string& key, const char* value);
    void Add(const std::string& key, const std::string& value);

    /// The members in the order they were added.
    std::string GetJsonString() const;

    /// Reads a compact object whose keys and values hold no ",", ":" or "}". Other members are skipped.
    static Values GetJsonData(const char* text);

private:
    void addMember(const std::string& key, const std::string& writtenValue);

    std::vector<std::string> members_;
};

}  // namespace kvor
