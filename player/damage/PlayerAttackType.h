#pragma once

/// Which of the player's attacks, and which swing of it, a hit came from.
namespace PlayerAttackType
{
constexpr int ShovelWeak1 = 0;
constexpr int ShovelWeak2 = 1;
constexpr int ShovelStrong1 = 2;
constexpr int ShovelStrong2 = 3;
constexpr int KnifeWeak1 = 4;
constexpr int KnifeWeak2 = 5;
constexpr int KnifeStrong = 6;
} // namespace PlayerAttackType
