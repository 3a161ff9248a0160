#pragma once

/// The codes the level script and the larva's handler send its current state (4 is not used).
namespace BossLarvaEvent
{
constexpr int Damage = 0;
constexpr int DiveUp = 1;
constexpr int Growl = 2;
constexpr int DiveDown = 3;
constexpr int Crawl = 5;
constexpr int Bite = 6;
constexpr int BiteDive = 7;
constexpr int Smash = 8;
constexpr int LightRelease = 9;
constexpr int Rage = 10;
constexpr int FlyBirth = 11;
} // namespace BossLarvaEvent
