#pragma once

// What the princess's state reports.
namespace PrincessStateId
{
constexpr int None = 0;
constexpr int Appearing = 1;
constexpr int Cry = 2;
constexpr int Standing = 3;
constexpr int TakeDamage = 4;
constexpr int Transformation = 5;
constexpr int Walk = 6;
} // namespace PrincessStateId

// The orders the princess's state takes.
namespace PrincessEvent
{
constexpr int FaceLeft = 0;
constexpr int FaceRight = 1;
/// The argument is the damage info.
constexpr int Damage = 2;
constexpr int Appear = 3;
constexpr int Walk1 = 4;
constexpr int Walk2 = 5;
constexpr int Walk3 = 6;
constexpr int Cry = 7;
} // namespace PrincessEvent
