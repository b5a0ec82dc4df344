#pragma once

#include "core/Engine.h"

namespace kvor {

class CCard;
struct xmlCard;

/// The reveal of one card: its back flips over to its face, in a glow that tells its quality. The card
/// comes to rest a little below the node's position.
class UICardBirth : public Node {
public:
    /// The long reveal, at full size. Both are null when the card table lacks the id.
    static Ref<UICardBirth> CreateUICardBirth(int cardId);
    /// The short reveal, at the size of a grid.
    static Ref<UICardBirth> CreateSimpleBirth(int cardId);

    explicit UICardBirth(const xmlCard& record);

    int cardId() const { return cardId_; }
    /// Whether a point of the window lies on the face as it is drawn.
    bool isOnCard(Point world) const;

    /// The face's skill strip keeps its size on screen at any scale.
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;

private:
    void beginLongReveal();
    void finishLongReveal();
    void beginShortReveal();
    void finishShortReveal();

    void addGlows();
    void addShine();
    Node* addAnimation(const char* name, const Placement& placement = {});
    void addFace(float scale, float edgeOn);
    void fitSkillStrip();

    int cardId_;
    int quality_;
    bool upgradable_;
    CCard* face_ = nullptr;
};

}  // namespace kvor
