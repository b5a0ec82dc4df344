/*
 * Judges a reply's result, shows the error box on failure and hands the verdict back, so that a
 * handler can stop.
 */
#include "server/replies/ReplySupport.h"

#include "core/GlobalData.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"

namespace kvor {

bool checkResult(const ServiceMessage& reply, ResultTest test) {
    const bool succeeded = test == ResultTest::Exact ? reply.succeeded() : reply.resultCode() == 0;
    if (!succeeded)
        showServerError(reply.resultCode());
    return succeeded;
}

bool finishRequest(const ServiceMessage& reply, ResultTest test) {
    // Closed ahead of the test, so that the spinner goes on success and failure alike.
    UIWaitingWindow::CloseWaitingWindow();
    return checkResult(reply, test);
}

void applyPushGain(const ServiceMessage& reply) {
    if (reply.number("PushGain") == 1)
        game().PushGain();
}

}  // namespace kvor
