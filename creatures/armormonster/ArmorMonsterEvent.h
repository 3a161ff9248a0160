#pragma once

// What an armour monster's state reports.
namespace ArmorMonsterStateId
{
constexpr int None = 0;
constexpr int Wait = 1;
constexpr int Walk = 2;
constexpr int Attack = 3;
constexpr int DamageBlock = 4;
constexpr int StanIn = 5;
constexpr int Stan = 6;
constexpr int TakeDamage = 7;
constexpr int StanOut = 8;
constexpr int Death = 9;
constexpr int Dead = 10;
} // namespace ArmorMonsterStateId

// The orders an armour monster's state takes.
namespace ArmorMonsterEvent
{
constexpr int MoveLeft = 0;
constexpr int MoveRight = 1;
constexpr int Stop = 2;
constexpr int Attack = 3;
/// The argument is the damage info.
constexpr int Damage = 6;
constexpr int WalkStop = 7;
} // namespace ArmorMonsterEvent
