#pragma once

/// The pictures that stand beside the counts of the resources.
namespace kvor::ResourceIcon {

inline constexpr auto Gold = "artresource/UI/1a008.png";
inline constexpr auto Money = "artresource/UI/1a009.png";
inline constexpr auto Energy = "artresource/UI/1a011.png";
inline constexpr auto Glory = "artresource/UI/1a012.png";
inline constexpr auto Fragment = "artresource/UI/1a015.png";

}  // namespace kvor::ResourceIcon
