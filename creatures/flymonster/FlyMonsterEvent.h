#pragma once

// What a fly monster's state reports.
namespace FlyMonsterStateId
{
constexpr int None = 0;
constexpr int Walk = 1;
constexpr int Wait = 2;
constexpr int Sit = 3;
constexpr int TakeDamage = 4;
constexpr int Death = 5;
constexpr int Dead = 6;
constexpr int Attack = 7;
} // namespace FlyMonsterStateId

// The orders a fly monster's state takes.
namespace FlyMonsterEvent
{
constexpr int MoveLeft = 0;
constexpr int MoveRight = 1;
constexpr int SitDown = 2;
constexpr int Stop = 3;
constexpr int Attack = 4;
/// The argument is the damage info.
constexpr int Damage = 7;
/// Stop walking (Walk) or stop steering (Attack).
constexpr int Halt = 8;
} // namespace FlyMonsterEvent
