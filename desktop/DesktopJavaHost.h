#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/platform/JavaHost.h"
#include "desktop/Device.h"
#include "desktop/Profile.h"

namespace desktop {

/// Plays the activity and the publisher's SDK. Results arrive on the main thread with the next frame;
/// analytics, like every other call that needs no answer, go to the log and nowhere else.
class DesktopJavaHost : public kvor::JavaHost {
public:
    DesktopJavaHost(const Profile& profile, const Device& device);

    /// Reports that the SDK is ready, as it does unasked when the activity starts.
    static void start();

    std::optional<kvor::JavaValue> call(const kvor::JavaMethod& method,
                                        const kvor::JavaArguments& arguments) override;

private:
    /// Takes the call's first argument as a text.
    using Service = std::function<void(const std::string& argument)>;

    std::map<std::string, kvor::JavaValue> facts_;
    std::map<std::string, Service> services_;
};

}  // namespace desktop
