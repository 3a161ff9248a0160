#pragma once

// What a small larva's state reports (0: no controller).
namespace LarvaSmallStateId
{
constexpr int NoController = 0;
constexpr int Appearing = 2;
constexpr int Bite = 3;
constexpr int Birth = 4;
constexpr int Moving = 5;
constexpr int TakeDamage = 6;
constexpr int DeathFinished = 7;
constexpr int DeathRunning = 8;
constexpr int Lie = 9;
constexpr int Turn = 10;
} // namespace LarvaSmallStateId

// The orders a small larva's state takes.
namespace LarvaSmallEvent
{
constexpr int Damage = 0;
constexpr int MoveLeft = 1;
constexpr int MoveRight = 2;
constexpr int Bite = 3;
constexpr int LieDown = 4;
} // namespace LarvaSmallEvent
