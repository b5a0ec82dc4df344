#pragma once

/// What flies from one card to another. Each runs by itself and removes itself.
namespace kvor {

class card;

/// Answers the angle by which the shooter's guns are turned.
float fireVolley(const card& shooter, const card& target);
void launchMissile(const card& source, const card& target);
void throwCharge(const card& source, const card& target);
void explodeAround(const card& target);

}  // namespace kvor
