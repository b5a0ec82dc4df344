/*
 * Draws the parts of a tutorial step as children of the guide. Mask, frame, arrow, finger and pen
 * stroke take positions that edgeShift() still moves, while pictures, messages, the particle and
 * the prompt take window positions as they are. Callers that hold a window position for the first
 * group have to subtract the shift beforehand. Tags let a running step replace one part, such as
 * the mask, without touching the rest.
 */
#include <numbers>

#include "core/GlobalData.h"
#include "core/text/Text.h"
#include "core/widgets/RemindSprite.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ProgressTimer.h"
#include "home/tutorial/BeginnersGuide.h"
#include "home/tutorial/GuideFinger.h"
#include "home/tutorial/GuideMessage.h"

namespace kvor {
namespace {

constexpr const char* kHolePicture = "artresource/UI/5b001_a.png";
constexpr const char* kFramePicture = "artresource/UI/1a025.png";
constexpr const char* kArrowPicture = "artresource/UI/1b010.png";
constexpr const char* kPenStrokePicture = "artresource/UI/yd_01.png";
constexpr int kTapToContinueText = 32000;

constexpr int kMaskOpacity = 150;
constexpr float kHoleAlphaThreshold = 0.05f;
constexpr float kParticleSpeed = 200;
constexpr float kPenStartAngle = 160;

// Stacking order inside the guide: the mask lies lowest, and pictures and the prompt lie above the
// finger.
enum class Depth {
    Mask = 0,
    Frame = 1,
    Message = 2,
    PenStroke = 2,
    Arrow = 3,
    Finger = 4,
    Picture = 9,
    ContinueLine = 10
};

}  // namespace

// Steps with a negative number are shifted by the edge offset, the others not at all: with an
// offset of 40, step -3 gives {40, 0} and step 5 gives {0, 0}.
Point BeginnersGuide::edgeShift() {
    return {game().shownGuideStep < 0 ? game().edgeOffset : 0, 0};
}

// The clipping is inverted, so the dark layer is drawn outside the stencil. A hole of size zero
// hides the stencil and leaves the whole window dark, which is how kFullMask works.
void BeginnersGuide::_createBlack(const GuideHole& hole) {
    auto stencil = NineSlice::create(kHolePicture, {}, hole.size);
    stencil->setPosition(hole.centre + edgeShift());
    stencil->setVisible(hole.size != Size{});

    auto* mask = add(ClippingNode::create(stencil), {.z = Depth::Mask, .tag = Piece::Mask});
    mask->setInverted(true);
    // Parts of the hole picture that are nearly transparent don't count as hole, so its shape and
    // not its rectangle is cut out.
    mask->setAlphaThreshold(kHoleAlphaThreshold);
    mask->addChild(LayerColor::create(Colors::Black, kMaskOpacity));
}

void BeginnersGuide::_createCircle(const GuideHole& frame) {
    add(NineSlice::create(kFramePicture, {}, frame.size),
        {.at = frame.centre + edgeShift(), .z = Depth::Frame, .tag = Piece::Frame})
        ->runAction(act::forever(act::sequence({act::fadeIn(unhurried(0.5f)), act::delay(unhurried(0.2f)),
                                                act::fadeOut(unhurried(0.5f)), act::delay(unhurried(0.2f))})));
}

void BeginnersGuide::_createArrow(float angle, Point at, float distance) {
    // Rotation counts clockwise, but cosine and sine count the other way, hence the minus: an
    // angle of 90 and a distance of 30 give a thrust of {0, -30}.
    const float heading = -angle * std::numbers::pi_v<float> / 180;
    const Point thrust = Point{std::cos(heading), std::sin(heading)} * distance;
    auto* arrow =
        add(Sprite::create(kArrowPicture), {.at = at + edgeShift(), .z = Depth::Arrow, .tag = Piece::Arrow});
    arrow->setRotation(angle);
    arrow->runAction(
        act::forever(act::sequence({act::moveBy(unhurried(0.6f), thrust), act::moveBy(unhurried(0.1f), -thrust)})));
}

// Starts at the corner half a size below and left of the centre and runs round the rectangle back
// to it. Each side's time follows from its length, so the speed stays the same: a side of 100
// takes 0.5 seconds.
void BeginnersGuide::_createParticle(const GuideHole& around) {
    const Point up{0, around.size.height};
    const Point across{around.size.width, 0};
    const auto along = [](Point side) { return act::moveBy(side.length() / kParticleSpeed, side); };
    add(RemindSprite::createMyParticle(), {.at = around.centre - around.size.centre()})
        ->runAction(act::forever(act::sequence({along(up), along(across), along(-up), along(-across)})));
}

Sprite* BeginnersGuide::_createPicture(const std::string& picture, Point at) {
    return add(Sprite::create(picture), {.at = at, .z = Depth::Picture, .tag = Piece::Picture});
}

// Fade and move run side by side, so the picture is fully visible as it arrives.
void BeginnersGuide::slidePicture(const std::string& picture, Point from, Point to, float seconds) {
    Sprite* sprite = _createPicture(picture, from);
    sprite->setOpacity(0);
    sprite->runAction(act::together({act::fadeIn(seconds), act::moveTo(seconds, to)}));
}

void BeginnersGuide::_createClickAnywhereToContinue(Point at) {
    auto* line = add(Label::create(text(kTapToContinueText), 36),
                     {.at = at, .z = Depth::ContinueLine, .tag = Piece::ContinueLine});
    line->setOutline(Colors::Black, 2);
    line->setOpacity(0);
    line->runAction(act::forever(act::sequence({act::fadeIn(unhurried(0.8f)), act::fadeOut(unhurried(0.8f))})));
}

// The gesture is taken by value because its points are shifted here. With `once`, onLift is not
// used.
void BeginnersGuide::_createFinger(GuideGesture gesture, const Callback<Node*>& onLift, bool once) {
    gesture.from += edgeShift();
    if (gesture.to)
        *gesture.to += edgeShift();

    auto* finger = add(GuideFinger::create(gesture), {.z = Depth::Finger, .tag = Piece::Finger});
    if (!once) {
        finger->repeat(onLift);
        return;
    }
    // The old guide closes before the next one opens; showing IdleReminder anew is what makes the
    // reminder repeat.
    finger->playOnce({this, [this] {
                          close();
                          ShowGuide(GuideStep::IdleReminder);
                      }});
}

// Uncovers the stroke like a pen going round: the tween runs from 0 to 1 and sets 0 to 100
// percent. onDrawn follows when the circle is complete, which lets callers chain their next
// action.
void BeginnersGuide::_createHandWriting(Point at, float scale, const Callback<Node*>& onDrawn) {
    auto* stroke = add(ProgressTimer::createRadial(kPenStrokePicture),
                       {.at = at + edgeShift(), .scale = scale, .z = Depth::PenStroke});
    stroke->setRotation(kPenStartAngle);
    stroke->setReversed(true);
    const Callback<float> draw{stroke, [stroke](float progress) { stroke->setPercentage(100 * progress); }};
    stroke->runAction(
        act::sequence({act::delay(unhurried(0.2f)), act::tween(unhurried(0.3f), draw), act::call(onDrawn)}));
}

// Without a position the speech goes 100 left of the middle at 0.6 of the height. In a window of
// 960 by 640 that is {380, 384}, and the margin puts the layer at {280, 304}.
void BeginnersGuide::_createMessage(const GuideSpeech& speech) {
    const Point at = speech.at.value_or(winSize().at(0.5f, 0.6f) - Point{100, 0});
    add(GuideMessage::create(speech.text, speech.showNext),
        {.at = at - Point{100, 80}, .scale = 0.8f, .z = Depth::Message, .tag = Piece::Message});
}

// The wait counts from this call and not from the end of an animation started beside it, so
// callers have to include that animation's time.
void BeginnersGuide::after(float seconds, const Callback<Node*>& callback) {
    runAction(act::callAfter(seconds, callback));
}

}  // namespace kvor
