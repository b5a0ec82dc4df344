#pragma once

#include <string>

#include "core/Engine.h"
#include "core/widgets/Buttons.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/TableView.h"

// The parts of a page that lists battles over a map: the campaign's missions and the action battles.

namespace kvor {

struct XmlMap;

inline constexpr float kBattleListHeight = 432;
inline constexpr float kBattleRowHeight = 156;
inline constexpr Point kRowFrameAt{20, 0};
inline constexpr Point kRowButtonAt{715.72f, -19};
inline constexpr Point kDropCaptionAt{570, 35};
inline constexpr float kRowNoteSize = 20;
/// Where a finger on a row means its button.
inline constexpr Rect kRowPressArea{700, 0, 905, 140};

inline constexpr auto kPlatePicture = "artresource/UI/Tips2.png";
inline constexpr auto kPageHeaderPicture = "1e003.png";
inline constexpr ButtonArt kFightButton{"1e006_1.png", "1e006_2.png"};
inline constexpr ButtonArt kResetButton{"1e006_3a.png", "1e006_3b.png"};

/// The shades at the ends of a list that tell that it goes on.
class MoreBars {
public:
    void addTo(Node& page, Ordinal upperTag, Ordinal lowerTag);
    void follow(const ScrollView& list) const;

private:
    Node* upper_ = nullptr;
    Node* lower_ = nullptr;
};

/// The map's scenery, playing at the window's centre.
Ref<Armature> makeScenery(const XmlMap& map);
void unloadScenery(const Armature& scenery);

/// Puts the resource counters in the top right corner of the design area.
void addResourceCorner(Node& page, Ordinal tag);

/// The text of a list's first row, in which "<br>" breaks the line, on a plate and placed for that row.
Ref<Label> makeDescription(const std::string& markup, float width);
/// Adds the green caption that stands before a drop.
void addDropCaption(Node& parent);
/// Adds the picture of a card or resource to be won, if there is one for the id.
void addDropPicture(Node& content, int cardId, Point at, Ordinal tag);

/// Brings a row's content in from the right, after `turn` other rows.
void slideIn(Node& content, int turn);
void showRowPressed(Node& row, bool pressed);
/// Half-hidden rows take no presses through their menus.
void enableMenusInView(const TableView& list, Ordinal contentTag, Ordinal menuTag);

/// A button that shows one picture, `drop` points lower while it is pressed.
Ref<MenuItem> makeSinkingButton(const std::string& picture, float drop, MenuCallback callback);
/// Draws all of a button's pictures in grey.
void greyOut(MenuItem& button);

}  // namespace kvor
