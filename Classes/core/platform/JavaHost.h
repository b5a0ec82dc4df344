#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kvor {

enum class JavaCall { Static, Instance };

/// A method of the app's activity class.
struct JavaMethod {
    std::string name;
    std::string signature;
    JavaCall kind = JavaCall::Static;
};

/// An argument or a result; a method without a result answers `std::monostate`. Texts are UTF-8.
using JavaValue = std::variant<std::monostate, int, double, std::string>;
using JavaArguments = std::vector<JavaValue>;

/// The Java side of the app, or whatever stands in for it.
class JavaHost {
public:
    virtual ~JavaHost() = default;

    /// Answers nothing when the method, or the activity that it needs, is missing.
    virtual std::optional<JavaValue> call(const JavaMethod& method, const JavaArguments& arguments) = 0;
};

/// The caller keeps the host alive until it sets another. Without a host every method is missing.
void setJavaHost(JavaHost* host);

std::optional<JavaValue> callJava(const JavaMethod& method, const JavaArguments& arguments = {});

/// Calls a static method that has no result; the signature follows from the arguments.
void tellJava(const std::string& name, const JavaArguments& arguments = {});

}  // namespace kvor
