#pragma once

/// Which look the player has: the dream modes with no weapon, the shovel or the knife, or the
/// hospital's real world.
namespace PlayerSkinMode
{
constexpr int Dream = 0;
constexpr int DreamShovel = 1;
constexpr int DreamKnife = 2;
constexpr int Real = 3;
} // namespace PlayerSkinMode
