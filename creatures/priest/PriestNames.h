#pragma once

/// The names the priest's code shares with its skeleton: animations and Spine events.
namespace PriestAnimation
{
constexpr const char* AttackClose = "AttackClose";
constexpr const char* AttackDistance = "AttackDistance";
constexpr const char* Death = "Death";
constexpr const char* Resurrect = "Resurrect";
constexpr const char* Turn = "Turn";
constexpr const char* Stay = "Stay";
constexpr const char* Walk = "Walk";
/// Played once when "Death" completes.
constexpr const char* Dead = "Dead";

constexpr const char* AttackStartEvent = "attack_start";
constexpr const char* AttackEndEvent = "attack_end";
constexpr const char* BreathInEvent = "BreathIn";
constexpr const char* BreathOutEvent = "BreathOut";
constexpr const char* LeftFootstepEvent = "leftFootstep";
constexpr const char* RightFootstepEvent = "rightFootstep";
} // namespace PriestAnimation
