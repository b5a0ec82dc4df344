#pragma once

#include <string>
#include <variant>

#include "core/Engine.h"
#include "home/tutorial/GuideScript.h"
#include "home/tutorial/GuideStep.h"

namespace engine {
class Armature;
}

namespace kvor {

/// The skill icon that the country-skill hint points at.
struct SkillHintData {
    std::string skillName;
    std::string country;
    Point offsetFromCentre;
    Size size;
};

/// What some hints need to know: a skill icon, a card's centre, or a card's quality.
using GuideData = std::variant<std::monostate, SkillHintData, Point, int>;

/// The tutorial's overlay: one step at a time, above every screen. The running scene owns it.
class BeginnersGuide : public Layer {
public:
    /// Leaves an overlay that is already shown where it is.
    static void ShowGuide(int step, const GuideData& data = {});
    /// Closes the oldest overlay.
    static void RemoveGuide();

    /// Closes the overlay and shows another step.
    static void replace(int step);
    /// Moves on to `next` when the tutorial stands at `current`, and tells whether it did.
    static bool advance(int current, int next);
    /// Whether the hint's bit is set in `guideMark`.
    static bool wasShown(int hint);

    bool init(int step, const GuideData& data);
    int step() const { return guideStep; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    enum class Piece { Message = 0, Arrow = 1, Mask = 2, Frame = 3, Finger = 4, Picture = 7, ContinueLine = 8 };

    void close();
    bool IsPointInHole(Point point) const;

    // The script.
    bool initGuide();
    void recordProgress(int funnelStep) const;
    void build(const GuideScene& scene);
    void addChoreography();

    // The pieces. Outside the first battle, holes and pointers are placed in the centred design area.
    static Point edgeShift();
    void _createBlack(const GuideHole& hole);
    void _createCircle(const GuideHole& frame);
    void _createArrow(float angle, Point at, float distance);
    void _createParticle(const GuideHole& around);
    Sprite* _createPicture(const std::string& picture, Point at);
    void _createClickAnywhereToContinue(Point at);
    void _createFinger(GuideGesture gesture, const Callback<Node*>& onLift = {}, bool once = false);
    void _createHandWriting(Point at, float scale, const Callback<Node*>& onDrawn);
    void _createMessage(const GuideSpeech& speech);
    void slidePicture(const std::string& picture, Point from, Point to, float seconds);
    void after(float seconds, const Callback<Node*>& callback);

    // Hints.
    void demonstrateThenExplain(Point target, int textId);
    void OnActFingerToMessage();
    void pointAtSkill(const SkillHintData& skill);
    void pointAtCard(Point centre);
    void pointAtStars(int quality);

    // The first battle.
    void showBattleGoal();
    void pointAtEnemyCommander();
    void pointAtOwnCommander();
    void invitePick();
    void explainAttackValue();
    void explainHpValue();
    void explainCountdown();
    void waitForTap(Point lineAt);
    void remindToPlay();
    void soundAlarm();
    void dropParatroopers();
    void landParatroopers();
    void dropBomb();
    void playScene(const Ref<Armature>& armature, const Placement& placement, const Callback<>& onEnd);

    GuideTouch touchMode = GuideTouch::Swallow;
    int guideStep = GuideStep::None;
    GuideData guideData;
    int textId = 0;
};

}  // namespace kvor
