#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

struct AchievementGain;
struct Gain;

/// What one row of the awards page shows. The page takes the taps that claim it.
class AwardRow : public Node {
public:
    static constexpr int kTopLevel = 3;
    static constexpr float kStampSeconds = 0.4f;

    /// A gain or a daily task. A pending one that leads somewhere has a go button, tagged with its `Id`.
    static Ref<AwardRow> create(const Gain& gain, bool claimable, MenuCallback onGo);
    static Ref<AwardRow> create(const AchievementGain& achievement, bool claimable);

    AwardRow(const std::string& icon, bool claimable);

    bool isClaimable() const { return claimable_; }
    /// Brings the stamp of an achievement's new level down on the icon.
    void stamp(int level);

private:
    void addGainTexts(const Gain& gain);
    void addTaskTexts(const Gain& task);
    void addContent(const Gain& gain, Color color);
    void addProgressBar(float ratio);
    void addClaimMark();
    void addGoButton(int gainId, MenuCallback onGo);
    Sprite* addStatus(const char* picture);
    Sprite* addLevelStamp(int level);
    Node* addRichText(const std::string& markup, float fontSize, Color color, Point at);
    void addLabel(const std::string& content, float fontSize, Color color, Point at);
    /// A point that lies `depth` below the row's upper edge.
    Point fromTop(float x, float depth) const { return {x, height() - depth}; }

    bool claimable_;
};

}  // namespace kvor
