#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/platform/JavaHost.h"

namespace support {

/// The Java side for as long as it exists. It gives the answers that a test has set and notes every call.
class RecordingJavaHost : public kvor::JavaHost {
public:
    struct Call {
        kvor::JavaMethod method;
        kvor::JavaArguments arguments;
    };

    RecordingJavaHost() { kvor::setJavaHost(this); }
    ~RecordingJavaHost() override { kvor::setJavaHost(nullptr); }

    std::optional<kvor::JavaValue> call(const kvor::JavaMethod& method,
                                        const kvor::JavaArguments& arguments) override {
        calls.push_back({method, arguments});
        const auto answer = answers.find(method.name);
        return answer == answers.end() ? std::nullopt : std::optional(answer->second);
    }

    /// The arguments of each call of the method, oldest first.
    std::vector<kvor::JavaArguments> callsOf(const std::string& name) const {
        std::vector<kvor::JavaArguments> found;
        for (const Call& call : calls) {
            if (call.method.name == name)
                found.push_back(call.arguments);
        }
        return found;
    }

    /// By the method's name; any other method is missing.
    std::map<std::string, kvor::JavaValue> answers;
    std::vector<Call> calls;
};

}  // namespace support
