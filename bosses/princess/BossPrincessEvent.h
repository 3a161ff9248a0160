#pragma once

/// The codes the princess's states answer (the damage code carries the damage info).
namespace BossPrincessEvent
{
constexpr int Damage = 0;
constexpr int FaceLeft = 1;
constexpr int FaceRight = 2;
constexpr int Attack1 = 3;
constexpr int Attack2 = 4;
constexpr int AttackTails = 5;
constexpr int AttackSpikes = 6;
constexpr int ScreamSummon = 7;
constexpr int ScreamSimple = 8;
constexpr int GrabAndEat = 9;
constexpr int AttackPile = 10;
constexpr int Walk = 11;
constexpr int Run = 12;
constexpr int ScreamCry = 13;
constexpr int HumanTransformation = 14;
} // namespace BossPrincessEvent
