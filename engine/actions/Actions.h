#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// `node->runAction(act::sequence({act::scaleTo(0.2f, 1.1f), act::delay(1), act::removeSelf()}));`
namespace engine::act {

Ref<Action> moveTo(float seconds, Point position);
Ref<Action> moveBy(float seconds, Point offset);
Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float scaleX, float scaleY);
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> fadeTo(float seconds, int opacity);
/// Jitters the node around its position and puts it back.
Ref<Action> shake(float seconds, Size strength);
/// Shows the pictures one after another on a `Sprite`.
Ref<Action> animate(std::vector<std::string> pictures, float secondsPerPicture);
/// Fills a `ProgressTimer`, from the percentage it has or from a given one.
Ref<Action> progressTo(float seconds, float percentage);
Ref<Action> progressFromTo(float seconds, float from, float to);
/// Calls `apply` every frame with the progress from 0 to 1.
Ref<Action> tween(float seconds, Callback<float> apply);
Ref<Action> delay(float seconds);

Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();
/// The callback receives the node that runs the action.
Ref<Action> call(Callback<Node*> callback);
Ref<Action> callAfter(float seconds, Callback<Node*> callback);

Ref<Action> sequence(std::vector<Ref<Action>> actions);
Ref<Action> together(std::vector<Ref<Action>> actions);
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> forever(Ref<Action> action);

Ref<Action> easeIn(Ref<Action> action, float rate);
Ref<Action> easeOut(Ref<Action> action, float rate);

}  // namespace engine::act
