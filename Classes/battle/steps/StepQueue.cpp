/*
 * Turns the recorded steps of a turn into a timed queue. sortAnimationArray first orders the
 * held-back steps of the current group and appends them to the turn's steps; AttackEndAfter then
 * gives the turn's steps their start times, moves them to the animation queue and empties the
 * list. Held-back steps must be merged before that call to be stamped with the same turn.
 */
#include <algorithm>

#include "battle/UIFight.h"
#include "cards/card.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

Ref<FightAdvance> focusPauseBefore(const FightAdvance& step) {
    // Played on the card that caused the step; without a source it only moves the view.
    auto pause = make<FightAdvance>(StepAction::Blank, step.source, StepTiming::AfterPrevious, animType::Target);
    pause->focusCard = step.focusCard;
    return pause;
}

bool playsAlone(const FightAdvance& step) {
    return step.skillName == skillKeyText(SkillKey::Usurp) || step.skillName == skillKeyText(SkillKey::Shield);
}

/// Steps of one order play together. Usurp and shield play alone, ahead of the step they would join.
void timeByOrder(StepList& steps) {
    // Needs at least one step. The first one never joins whatever the turn recorded before it.
    steps.front()->timing = StepTiming::AfterPrevious;
    for (std::size_t position = 1; position < steps.size(); ++position) {
        FightAdvance& previous = *steps[position - 1];
        FightAdvance& step = *steps[position];
        const bool sameOrder = step.deferOrder == previous.deferOrder;
        step.timing = sameOrder && !playsAlone(step) ? StepTiming::WithPrevious : StepTiming::AfterPrevious;
        // Orders 1, 1, 2 with usurp second become usurp, the first step, then the third, each
        // starting after the one before.
        if (sameOrder && playsAlone(step)) {
            previous.timing = StepTiming::AfterPrevious;
            std::swap(steps[position - 1], steps[position]);
        }
    }
}

}  // namespace

void UIFight::addAnimation(const Ref<FightAdvance>& step, float time) {
    step->startTime = time;
    game().animationQueue.push_back(step);
}

float UIFight::getAnimationPlayTime() const {
    const StepList& queue = game().animationQueue;
    return battleTime + (queue.empty() ? 0 : queue.back()->startTime + queue.back()->duration());
}

void UIFight::AttackEndAfter(float& time) {
    const auto stamp = [&](const Ref<FightAdvance>& step) {
        // A step that plays with the previous one reuses the time left by the step before it.
        if (step->timing == StepTiming::AfterPrevious)
            time = getAnimationPlayTime();
        addAnimation(step, time);
    };
    StepList& steps = game().turnAdvances;
    for (const auto& step : steps) {
        // The pause is left out for the very first focus. stampFocusCard outlives the call, so a
        // change of card between two calls is noticed as well.
        if (card* focus = step->focusCard; focus && focus != stampFocusCard) {
            if (stampFocusCard)
                stamp(focusPauseBefore(*step));
            stampFocusCard = focus;
        }
        stamp(step);
    }
    steps.clear();
}

void UIFight::sortAnimationArray() {
    GlobalData& state = game();
    // Extracting removes the group from the map, so a second call finds nothing to add twice.
    auto group = state.delayedSteps.extract(state.stepGroup);
    if (!group)
        return;
    StepList& steps = group.mapped();
    // Stable, so steps of equal order stay as they were recorded.
    std::ranges::stable_sort(steps, {}, [](const FightAdvance* step) { return step->deferOrder; });
    timeByOrder(steps);
    state.turnAdvances.insert(state.turnAdvances.end(), steps.begin(), steps.end());
}

}  // namespace kvor
