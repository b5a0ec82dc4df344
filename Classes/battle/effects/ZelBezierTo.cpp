/*
 * Steps a node along a cubic curve held as offsets from its start, turning it towards each new
 * place. The start must be recorded before the first step, since the offsets depend on it.
 */
#include "battle/effects/ZelBezierTo.h"

#include "battle/effects/Staging.h"

namespace kvor {

Ref<ZelBezierTo> ZelBezierTo::create(float seconds, const BezierCurve& curve) {
    return make<ZelBezierTo>(seconds, curve);
}

ZelBezierTo::ZelBezierTo(float seconds, const BezierCurve& curve) : Action(seconds), curve_(curve) {}

void ZelBezierTo::start(Node& target) {
    start_ = previous_ = target.position();
    fromStart_ = {curve_.end - start_, curve_.firstControl - start_, curve_.secondControl - start_};
}

void ZelBezierTo::apply(Node& target, float progress) {
    const float left = 1 - progress;
    // Halfway, the controls weigh 0.375 each and the end 0.125. The start's own 0.125 needs no
    // term, as its offset is zero.
    const Point offset = fromStart_.firstControl * (3 * progress * left * left) +
                         fromStart_.secondControl * (3 * progress * progress * left) +
                         fromStart_.end * (progress * progress * progress);
    // What others have moved the node by since the last step is added to the start, so the curve
    // moves along instead of pulling the node back.
    start_ += target.position() - previous_;
    const Point next = start_ + offset;
    target.setPosition(next);
    target.setRotation(turnAlong(next - previous_));
    previous_ = next;
}

}  // namespace kvor
