#pragma once

/// What the catcher, the battle handler and the level script tell the moon's current state.
namespace BossMoonEvent
{
constexpr int TurnLeft = 0;
constexpr int TurnRight = 1;
constexpr int Attack = 3;
constexpr int Eat = 4;
constexpr int Shot = 5;
constexpr int Release = 6;
constexpr int Caught = 7;
constexpr int FinalGrab = 8;
} // namespace BossMoonEvent
