#pragma once

/// The commands an unborn's states take (the moves carry a pointer to a float speed factor,
/// 0.5 to walk, 1.0 to run).
namespace UnbornEvent
{
constexpr int Damage = 0;
constexpr int MoveLeft = 1;
constexpr int MoveRight = 2;
constexpr int Stop = 3;
constexpr int SimpleAttack = 4;
constexpr int JumpAttack = 5;
} // namespace UnbornEvent

/// The numbers an unborn's states answer.
namespace UnbornStateId
{
constexpr int None = 0;
constexpr int Appearing = 1;
constexpr int Standing = 2;
constexpr int Birth = 3;
constexpr int Moving = 4;
constexpr int AttackSimple = 5;
constexpr int AttackJump = 7;
constexpr int TakeDamage = 8;
constexpr int Death = 9;
constexpr int Dead = 10;
} // namespace UnbornStateId
