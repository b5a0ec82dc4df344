#pragma once

namespace kvor {

/// Network checks for development, which always succeed. The real state comes from `AndroidSDK`.
struct NetTypeManager {
    static constexpr bool IsHaveWIFI() { return true; }
    static constexpr bool IsHave3G() { return true; }
    static constexpr bool IsNetReachable() { return true; }
};

}  // namespace kvor
