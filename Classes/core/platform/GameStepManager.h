#pragma once

namespace kvor {

/// Reports how far a new player gets, until the tutorial has been finished once on this device.
class GameStepManager {
public:
    /// The user default that ends the reports for good.
    static constexpr const char* kFinishedKey = "Send_Step_New";

    static GameStepManager* getInstance();
    static void deleteInstance();

    void Send(int step);
};

}  // namespace kvor
