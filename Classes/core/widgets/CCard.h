#pragma once

#include <string>

#include "core/Engine.h"
#include "core/widgets/TCardInfo.h"

namespace kvor {

/// The face of a card outside battle, anchored at its centre. It starts as a bare frame: set the scale,
/// then call `ShowPhoto` once.
class CCard : public Node {
public:
    static constexpr Size kSize{320, 440};
    static constexpr int kSkillStripTag = 6;
    static constexpr int kNameTag = 7;

    /// Null when the card table lacks the id.
    static Ref<CCard> create(int cardId);
    static Ref<CCard> create(TCardInfo info);
    /// A complete face at the given scale, or null.
    static Ref<CCard> createShown(int cardId, float scale);

    explicit CCard(TCardInfo info);

    const TCardInfo& info() const { return info_; }

    /// Adds the photo, numbers, stars, skills and name; false, adding nothing, when the photo is missing.
    bool ShowPhoto();
    void SetWidgetVisable(int tag, bool visible);

    /// The skill strip keeps its size on screen at any scale.
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void onExit() override;

private:
    void _createInfoImage();
    void _createStar();
    void _createSkill();
    void fitSkillStrip();
    Color tint() const;
    Sprite* addPicture(const std::string& picture, Placement placement);
    void addNumber(int value, Point at, Point anchor);

    TCardInfo info_;
};

}  // namespace kvor
