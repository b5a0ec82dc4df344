#pragma once

namespace support {

class Player;

/// The buttons of the bottom bar, from the left.
enum class BarButton { Cards, Home, Campaign, Action, Arena, Market, Other };

/// Taps the start button and returns when the loading screen has left, closing the announcements if they open.
void logIn(Player& player);

/// Closes the announcements that greet a login, if they are open.
void closeAnnouncements(Player& player);

/// Taps a button of the bottom bar, after closing the announcements.
void goTo(Player& player, BarButton button);

}  // namespace support
