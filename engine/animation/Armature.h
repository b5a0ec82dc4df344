#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ArmatureCache.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature;
class Sprite;
struct Movement;

enum class MovementEventType { Start = 0, Complete = 1, LoopComplete = 2 };

/// Receives the armature, the event and the movement's name.
using MovementCallback = Callback<Armature*, MovementEventType, const std::string&>;

enum class Loop { AsData, Once };

struct Playback {
    int movement = 0;
    Loop loop = Loop::AsData;
    float delayFrames = 0;  ///< Nothing is shown until they have passed.
    float frames = 0;       ///< Stretches the movement to this length; 0 keeps its own.
};

/// A keyframed animation of sprites around this node's position. Opacity and colour reach the sprites.
/// It runs while it is in the scene, hidden or not, and its events come from the frame tick, never from `play`.
class Armature : public Node {
public:
    static constexpr float kFramesPerSecond = 60;

    /// Loads the description if need be. An unknown (logged) or empty name shows nothing, lasts 0 frames
    /// and still completes.
    static Ref<Armature> create(const std::string& name);
    explicit Armature(std::string name);
    ~Armature() override;

    const std::string& name() const { return name_; }
    /// Of the movement last played, at first of movement 0.
    int frameCount() const;
    /// The same in seconds.
    float duration() const { return static_cast<float>(frameCount()) / kFramesPerSecond; }
    float speedScale() const { return speedScale_; }
    void setSpeedScale(float scale) { speedScale_ = scale; }

    /// `play()`, `play({.loop = Loop::Once, .delayFrames = 30})`
    void play(const Playback& playback = {});
    /// Plays the first movement once and leaves the parent when it completes.
    void playOnceAndRemove();
    void setMovementCallback(MovementCallback callback) { callback_ = std::move(callback); }

    void onEnter() override;
    void update(float seconds) override;

private:
    void buildSprites();
    void showFrame(float frame);
    /// False when the callback started another playback.
    bool report(MovementEventType event);

    std::string name_;
    std::shared_ptr<const ArmatureData> data_;
    const Movement* movement_;
    std::vector<Ref<Sprite>> sprites_;
    MovementCallback callback_;
    float speedScale_ = 1;
    float length_ = 0;
    float elapsed_ = 0;  ///< In frames; negative during the delay.
    int playCount_ = 0;
    bool playing_ = false;
    bool started_ = false;
    bool looping_ = false;
    bool removesItself_ = false;
};

}  // namespace engine
