#pragma once

#include <functional>
#include <string>

#include "core/platform/AndroidSDK.h"
#include "core/platform/SDKDelegate.h"
#include "engine/base/Geometry.h"

namespace desktop {

/// What the desktop tells the game about the device that it runs on, and the services it lends it.
struct Device {
    engine::Size screen{1136, 640};
    int platformNumber = kvor::AndroidSDK::kDefaultPlatform;
    int platformKind = kvor::PlatformKind::kPublisherSdk;
    std::string networkType = "WIFI";

    std::function<void(const std::string& url)> openPage{};
    /// The server's page that stands in for the publisher's payment service. No money moves.
    std::string paymentPage{};
};

}  // namespace desktop
