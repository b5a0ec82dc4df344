#pragma once

#include "core/Engine.h"

namespace kvor {

/// A missile that curves to its target behind a trail of smoke, explodes and removes itself.
class MissileSprite : public Sprite {
public:
    static Ref<MissileSprite> create(Point start, Point end);
    MissileSprite(Point start, Point end);

    void Show();

private:
    Point swingPoint() const;
    void puffSmoke();
    void explode();

    Point end_;
};

}  // namespace kvor
