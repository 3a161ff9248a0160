#pragma once

/// The commands a priest's states take; 1 and 2 equal the movement's facings.
namespace PriestEvent
{
constexpr int Damage = 0;
constexpr int GoLeft = 1;
constexpr int GoRight = 2;
constexpr int CloseAttack = 3;
constexpr int DistanceAttack = 4;
constexpr int Resurrect = 5;
constexpr int Stop = 6;
} // namespace PriestEvent

/// The numbers a priest's states answer; 0 is saved for no state.
namespace PriestStateId
{
constexpr int AttackClose = 1;
constexpr int AttackDistance = 2;
constexpr int Death = 3;
constexpr int Resurrect = 5;
constexpr int Standing = 6;
constexpr int Moving = 7;
constexpr int Turn = 8;
} // namespace PriestStateId
