#pragma once

#include "server/ServiceMessage.h"

// What reply handlers have in common. Most begin:
//
//     if (!finishRequest(reply))
//         return kFailed;

namespace kvor {

/// How a handler reads "result".
enum class ResultTest {
    Exact,    ///< Only "0" is success.
    Numeric,  ///< So is whatever converts to 0, such as "ok".
};

/// Whether the request succeeded. A failure is reported with the server-error box.
bool checkResult(const ServiceMessage& reply, ResultTest test = ResultTest::Exact);

/// Closes the spinner, then does as `checkResult`.
bool finishRequest(const ServiceMessage& reply, ResultTest test = ResultTest::Exact);

/// Lights the reward reminders when the reply says that new rewards wait.
void applyPushGain(const ServiceMessage& reply);

}  // namespace kvor
