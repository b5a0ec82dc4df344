#pragma once

#include "core/Engine.h"

namespace kvor {

/// The driver for test farms that tap at random: while shown it takes every touch and performs the current
/// step's scripted gesture instead. Nothing in normal play shows it.
class Testin : public Layer {
public:
    /// The step that taps the battle's result away.
    static constexpr int kResultStep = 20;

    static void ShowTestin(int step);
    static void RemoveTestin();
    static void SetStep(int step) { m_step = step; }
    /// Taps the tutorial's overlay, if it is showing.
    static void touchInGuide(float x, float y);

    bool ccTouchBegan(const Touch& touch) override;

    static inline int m_step = 0;
};

}  // namespace kvor
