/*
 * Gives the inherited touch handling an empty node as its tagged tap area, so that it works with
 * neither picture nor counters, whose labels stay null.
 */
#include "home/bars/Ghost.h"

#include "core/SceneOrder.h"

namespace kvor {
namespace {

constexpr Size kDefaultSize{100, 100};

}  // namespace

Ref<Ghost> Ghost::create() {
    return makeInitialised<Ghost>();
}

bool Ghost::init() {
    add(Node::create(), {.anchor = Anchor::Centre, .tag = kPanelTag});
    setGhostSize(kDefaultSize);
    listenToTouches(TouchPriority::Page, Swallow::No);
    return true;
}

void Ghost::setGhostSize(Size size) {
    childByTag(kPanelTag)->setContentSize(size);
}

}  // namespace kvor
