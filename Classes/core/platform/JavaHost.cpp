#include "core/platform/JavaHost.h"

#include <atomic>

namespace kvor {
namespace {

std::atomic<JavaHost*> currentHost = nullptr;

const char* typeSignature(const JavaValue& value) {
    if (std::holds_alternative<int>(value))
        return "I";
    return std::holds_alternative<double>(value) ? "D" : "Ljava/lang/String;";
}

}  // namespace

void setJavaHost(JavaHost* host) {
    currentHost = host;
}

std::optional<JavaValue> callJava(const JavaMethod& method, const JavaArguments& arguments) {
    JavaHost* host = currentHost;
    return host ? host->call(method, arguments) : std::nullopt;
}

void tellJava(const std::string& name, const JavaArguments& arguments) {
    std::string types;
    for (const JavaValue& argument : arguments)
        types += typeSignature(argument);
    callJava({name, "(" + types + ")V", JavaCall::Static}, arguments);
}

}  // namespace kvor
