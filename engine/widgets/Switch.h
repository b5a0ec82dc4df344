#pragma once

#include <optional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

struct SwitchArt {
    std::string mask;  ///< Gives the switch its size and outline.
    std::string on;
    std::string off;
    std::string thumb;
};

/// An on/off control, anchored at its centre, that is tapped or slid. It listens at priority 1 and
/// swallows; touches may also be handed to it.
class Switch : public Layer {
public:
    static Ref<Switch> create(const SwitchArt& art, Callback<Switch*> onChanged = {});
    Switch(const SwitchArt& art, Callback<Switch*> onChanged);

    bool isOn() const { return on_; }
    /// Also runs the callback.
    void setOn(bool on);
    Sprite* thumb() const { return thumb_; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    float travel() const;
    /// From 0 (off) to 1 (on).
    void showSliderAt(float position);

    Callback<Switch*> onChanged_;
    Ref<Sprite> onTrack_;
    Size onTrackSize_;
    Ref<Sprite> thumb_;
    bool on_ = true;
    float slider_ = 1;
    std::optional<int> touchId_;
    bool slid_ = false;
};

}  // namespace engine
