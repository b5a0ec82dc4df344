#include "modes/sweep/NoTouchLayer.h"

#include "core/Screens.h"

namespace kvor {
namespace {

constexpr int kZ = 500;
constexpr int kTouchPriority = -500;

}  // namespace

NoTouchLayer* NoTouchLayer::create() {
    // A blocker that lost its key could never be removed.
    DestroyLayer();
    const auto blocker = make<NoTouchLayer>();
    blocker->listenToTouches(kTouchPriority, Swallow::Yes);
    return showScreen(blocker, {.z = kZ});
}

void NoTouchLayer::DestroyLayer() {
    closeScreen<NoTouchLayer>();
}

}  // namespace kvor
