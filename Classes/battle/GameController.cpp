/*
 * Shows two copies of the same scenery side by side and scrolls them by moving the whole layer. A
 * drag, or a focus move from UIFight, changes only the layer's position. The scheduled update then
 * clamps it, puts the two copies back under the window and gives the effects and cards layers the
 * same position.
 */
#include "battle/GameController.h"

#include "battle/hud/UIFightDisplay.h"
#include "core/GlobalData.h"
#include "engine/animation/Armature.h"

namespace kvor {
namespace {

constexpr float kTileOverlap = 6;

bool mayScroll() {
    const auto* hud = findScreen<UIFightDisplay>();
    return game().battleLayout == BattleLayout::Battlefield && game().shownGuideStep < 0 &&
           !(hud && hud->chooseBackground->isVisible());
}

}  // namespace

Ref<GameController> GameController::createWithMap(const std::string& names) {
    return makeInitialised<GameController>(names);
}

bool GameController::init(const std::string& names) {
    rightTile_ = add(Node::create());
    leftTile_ = add(Node::create());
    const Size window = winSize();
    for (const std::string& name : GlobalData::splite(names, ",")) {
        loadArmature(files_.emplace_back(format("artresource/map/%s.ExportJson", name.c_str())));
        for (Node* tile : {rightTile_, leftTile_}) {
            scenery_.push_back(tile->add(Armature::create(name),
                                         {.at = window.centre(), .scale = window.width / kDesignSize.width}));
            scenery_.back()->play();
        }
    }
    // Sets the two copies side by side at once, without waiting for the first scheduled update.
    setBackground({});
    schedule(&GameController::scrollBackgroundUpdate);
    listenToTouches(TouchPriority::Page, Swallow::No);
    return true;
}

void GameController::onExit() {
    std::ranges::for_each(files_, unloadArmature);
    Layer::onExit();
}

void GameController::scrollBackgroundUpdate() {
    setPositionX(std::min(position().x, 0.f));
    setBackground(position());
    for (const ScreenKey key : {ScreenKey::BattleEffects, ScreenKey::BattleCards}) {
        if (Node* follower = findScreen(key))
            follower->setPosition(position());
    }
}

void GameController::setBackground(Point scroll) {
    const float width = winSize().width;
    // Counts whole window widths scrolled. With a width of 960 and x at -2000, left is 1920, so
    // the left copy appears at -80 in the window and the right one at 874, six units over its
    // neighbour's edge.
    const float left = std::trunc(std::abs(scroll.x) / width) * width;
    leftTile_->setPositionX(left);
    rightTile_->setPositionX(left + width - kTileOverlap);
    // The scenery keeps its pace at any battle speed.
    for (Armature* piece : scenery_)
        piece->setSpeedScale(1 / director().timeScale());
}

bool GameController::ccTouchBegan(const Touch&) {
    touchMayScroll_ = mayScroll();
    return true;
}

void GameController::ccTouchMoved(const Touch& touch) {
    const Point delta = touch.delta();
    // The state is checked again here, so a drag stops when a guide step or the card choice
    // appears midway.
    if (touchMayScroll_ && mayScroll() && std::abs(delta.x) > std::abs(delta.y))
        setPositionX(std::min(position().x + delta.x, 0.f));
}

}  // namespace kvor
