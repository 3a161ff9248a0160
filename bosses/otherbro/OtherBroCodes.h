#pragma once

/// The melee attacks "Attack1" to "Attack4", the dark wave and the dash, as the attack-finished
/// slot reports them.
enum OtherBroAttackType : int
{
	Attack1 = 0,
	Attack2 = 1,
	Attack3 = 2,
	Attack4 = 3,
	DarkWaveAttack = 4,
	DashAttack = 5,
};

/// What the battle handler and the level scripts tell the other brother's current state.
namespace OtherBroEvent
{
constexpr int Damage = 0;
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int StopEmpty = 3;
constexpr int Stop = 4;
constexpr int Attack1 = 5;
constexpr int Attack4 = 8;
constexpr int TeleportIn = 9;
constexpr int Rest = 10;
constexpr int DarkWave = 11;
constexpr int Sphere = 12;
constexpr int Dash = 13;
constexpr int RecoverBurst = 14;
} // namespace OtherBroEvent

/// The ids the states answer with (saved as "State").
namespace OtherBroStateId
{
constexpr int Standing = 0;
constexpr int None = 1;
constexpr int Moving = 2;
constexpr int DarkWaveEmpty = 3;
constexpr int TeleportInEmpty = 4;
constexpr int TeleportOutEmpty = 5;
constexpr int TeleportIn = 6;
constexpr int TeleportOut = 7;
constexpr int Attack = 8;
constexpr int DarkWave = 9;
constexpr int Dash = 10;
constexpr int Dead = 12;
constexpr int FinalDeath = 13;
constexpr int Rest = 14;
constexpr int Sphere = 15;
constexpr int TakeDamage = 16;
constexpr int TakeKnife = 17;
constexpr int Transform = 18;
constexpr int TakeDamageHard = 19;
constexpr int JumpPortal = 20;
constexpr int DeathEmpty = 21;
constexpr int DeadEmpty = 22;
} // namespace OtherBroStateId

/// Walking paces the move events carry.
namespace OtherBroSpeedMode
{
constexpr int Slow = 5;
constexpr int Normal = 10;
constexpr int Run = 15;
} // namespace OtherBroSpeedMode
