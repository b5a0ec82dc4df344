#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a share of a picture, as a bar or as a sector. Anchored at its centre; starts at 0 percent.
class ProgressTimer : public Node {
public:
    /// Grows out of `midpoint` (fractions of the picture) along the axes on which `changeRate` is 1.
    static Ref<ProgressTimer> createBar(const std::string& picture, Point midpoint, Point changeRate);
    /// Sweeps clockwise from twelve o'clock.
    static Ref<ProgressTimer> createRadial(const std::string& picture);

    float percentage() const { return percentage_; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);
    /// Makes a radial timer sweep anticlockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Renderer& renderer) override;

private:
    void drawBar(Renderer& renderer) const;
    void drawSector(Renderer& renderer) const;

    Picture picture_;
    Point midpoint_;
    Point changeRate_;
    float percentage_ = 0;
    bool radial_ = false;
    bool reversed_ = false;
};

}  // namespace engine
