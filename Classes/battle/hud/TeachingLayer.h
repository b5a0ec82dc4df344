#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

/// Introduces a practice opponent. A touch closes it and opens the first card choice.
class TeachingLayer : public ModalLayer {
public:
    static Ref<TeachingLayer> createWithLeader(int cardId);
    explicit TeachingLayer(int cardId);

private:
    void onBackgroundTapped(const Touch& touch) override;
};

}  // namespace kvor
