#pragma once

#include "core/Engine.h"
#include "engine/animation/Armature.h"

namespace kvor {

/// A charge that is lobbed at its target, explodes and removes itself.
class CrushSprite : public Armature {
public:
    static Ref<CrushSprite> create(Point start, Point end);
    CrushSprite(Point start, Point end);

    void Show();

private:
    void explode();

    Point end_;
};

}  // namespace kvor
