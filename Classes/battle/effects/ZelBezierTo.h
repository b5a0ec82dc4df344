#pragma once

#include "core/Engine.h"

namespace kvor {

struct BezierCurve {
    Point end;
    Point firstControl;
    Point secondControl;
};

/// Moves a node along a cubic curve through absolute points, and turns it along its way. Whatever else
/// moves the node meanwhile shifts the rest of the curve.
class ZelBezierTo : public Action {
public:
    static Ref<ZelBezierTo> create(float seconds, const BezierCurve& curve);
    ZelBezierTo(float seconds, const BezierCurve& curve);

    void start(Node& target) override;
    void apply(Node& target, float progress) override;

private:
    BezierCurve curve_;
    BezierCurve fromStart_;
    Point start_;
    Point previous_;
};

}  // namespace kvor
