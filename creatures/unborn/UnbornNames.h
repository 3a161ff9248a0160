#pragma once

/// The names the unborn's code shares with its skeleton: animations and Spine events.
namespace UnbornAnimation
{
constexpr const char* AttackJump = "AttackJump";
constexpr const char* AttackSimple = "AttackSimple";
constexpr const char* Birth = "Birth";
constexpr const char* TakeDamage = "TakeDamage";
constexpr const char* Run = "Run";
constexpr const char* Walk = "Walk";
constexpr const char* Wait = "Wait";

constexpr const char* ImpactEvent = "impact";
constexpr const char* DamageStartEvent = "damage_start";
constexpr const char* DamageEndEvent = "damage_end";
constexpr const char* MoveStartEvent = "move_start";
constexpr const char* MoveEndEvent = "move_end";
} // namespace UnbornAnimation
