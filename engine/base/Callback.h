#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

/// A function tied to a weakly held target; it does nothing once the target is gone.
///
///     {this, &Shop::onBuy}              a member
///     {this, [this, id] { buy(id); }}   a lambda that relies on the target
///     {nullptr, [id] { sell(id); }}     a lambda that relies on no object
///     [] { quit(); }                    a lambda without captures, or a plain function
///
/// The function may leave out all the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Target* target, Method method)
        : target_(target), tied_(true) {
        function_ = [target, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Target*, Args...>)
                (target->*method)(args...);
            else
                (target->*method)();
        };
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(RefCounted* target, Function function)
        : target_(target), tied_(target != nullptr) {
        if constexpr (std::is_invocable_v<Function, Args...>)
            function_ = std::move(function);
        else
            function_ = [function = std::move(function)](Args...) mutable { function(); };
    }

    template <class Function>
    requires(std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>>)
        Callback(Function function)
        : Callback(static_cast<RefCounted*>(nullptr), function) {}

    explicit operator bool() const { return function_ && (!tied_ || target_); }
    RefCounted* target() const { return target_; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        // A copy, because the function may replace or destroy this callback while it runs.
        auto function = function_;
        function(args...);
    }

private:
    std::function<void(Args...)> function_;
    Weak<RefCounted> target_;
    bool tied_ = false;
};

}  // namespace engine
