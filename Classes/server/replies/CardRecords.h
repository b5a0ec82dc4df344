#pragma once

#include <string_view>
#include <vector>

// The byte-coded records in the card list, with which the server overrides the card and skill tables.
namespace kvor {

/// The bodies of the records "cardData0:", "cardData1:" and so on in a message's text, up to the first
/// that is missing. They point into the text.
std::vector<std::string_view> analysisStr(std::string_view message);

/// Applies one record to its card and that card's skills. A number that the body lacks becomes 0.
void analysisCard(std::string_view body);

}  // namespace kvor
