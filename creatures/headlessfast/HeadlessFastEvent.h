#pragma once

/// The commands a fast headless's states take (the move events carry a pointer to a float pace).
namespace HeadlessFastEvent
{
constexpr int MoveLeft = 0;
constexpr int MoveRight = 1;
constexpr int Stop = 3;
constexpr int Attack = 4;
constexpr int Dash = 7;
constexpr int Damage = 8;
} // namespace HeadlessFastEvent

/// The numbers a fast headless's states answer and its save keeps.
namespace HeadlessFastStateId
{
constexpr int Sit = 0;
constexpr int Standing = 2;
constexpr int Moving = 3;
constexpr int Attack = 4;
constexpr int TakeDamage = 5;
constexpr int Dead = 7;
constexpr int Dash = 8;
constexpr int None = 9;
} // namespace HeadlessFastStateId
