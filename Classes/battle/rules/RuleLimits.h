#pragma once

/// Bounds on skills that could answer one another for ever. They lie far above normal play, and every
/// client must have the same: beyond one, a cast does nothing and draws nothing.
namespace kvor::RuleLimit {

inline constexpr int NestedCasts = 64;
inline constexpr int CastsInATurn = 2000;
inline constexpr int CardsOfAKind = 30;
inline constexpr int SummonDraws = 10000;

}  // namespace kvor::RuleLimit
