#pragma once

/// The Other boss's state; each one is also the animation of the same id on track 0.
namespace BossOtherState
{
constexpr int StandEmpty = 0;
constexpr int Death = 1;
constexpr int Run = 2;
constexpr int WalkNormal = 3;
constexpr int Attack3 = 4;
constexpr int Attack2 = 5;
constexpr int Attack1 = 6;
constexpr int TakeDamage = 7;
constexpr int Transform = 8;
constexpr int Dead = 9;
constexpr int DarkWave = 10;
constexpr int Dash = 11;
constexpr int Sphere = 12;
constexpr int TeleportIn = 13;
constexpr int Stand = 14;
constexpr int TakeKnife = 15;
constexpr int TeleportOut = 16;
constexpr int Attack4 = 17;
constexpr int DashRoot = 18;
constexpr int WalkSlow = 19;
constexpr int SmallStep = 20;
constexpr int Rest = 21;
constexpr int TeleportInDeath = 22;
constexpr int FinalDeath = 23;
/// Set-up pose: no animation chosen yet.
constexpr int None = 24;

/// The animation of a state; empty for an id outside the table.
const char* animationOf(int state);
} // namespace BossOtherState
