#pragma once

#include "core/Engine.h"

namespace kvor {

/// The month's attendance calendar.
class DailyAttendance : public Layer {
public:
    static Ref<DailyAttendance> create();
    bool init();

    static bool IsHaveNewSign();
};

}  // namespace kvor
