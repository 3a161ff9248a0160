#pragma once

// What a fly larva's state reports.
namespace LarvaFlyStateId
{
constexpr int None = 0;
constexpr int Birth = 1;
constexpr int Fly = 2;
constexpr int StartAttack = 3;
constexpr int Attack = 4;
constexpr int Death = 5;
constexpr int Dead = 6;
} // namespace LarvaFlyStateId

// The orders a fly larva's state takes; the argument is a point unless said otherwise.
namespace LarvaFlyEvent
{
/// Where to fly (Fly), or the live aim (Attack).
constexpr int Target = 0;
constexpr int Look = 1;
constexpr int StartAttack = 2;
/// The argument is the damage info; nothing reacts to it.
constexpr int Damage = 5;
} // namespace LarvaFlyEvent
