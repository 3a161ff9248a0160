#pragma once

/// Ids of the commands that the player's current state receives. Which states react to which
/// ids is the states' own business; id 6 is neither sent nor handled.
namespace PlayerCommandId
{
constexpr int MoveLeft = 0;
constexpr int StopMoveLeft = 1;
constexpr int MoveRight = 2;
constexpr int StopMoveRight = 3;
constexpr int Jump = 4;
constexpr int StopJump = 5;
constexpr int Action = 7;
constexpr int StopAction = 8;
constexpr int LookUp = 9;
constexpr int LookDown = 10;
constexpr int StopLookUp = 11;
constexpr int StopLookDown = 12;
constexpr int OpenInventory = 13;
constexpr int CloseInventory = 14;
constexpr int Light = 15;
constexpr int StopLight = 16;
constexpr int StrongAttack = 17;
constexpr int StopStrongAttack = 18;
constexpr int WeakAttack = 19;
constexpr int StopWeakAttack = 20;
constexpr int ChooseInventoryItem = 21;
constexpr int PointInventoryItem = 22;
constexpr int HighlightInventoryItem = 23;
constexpr int Tossed = 24;
constexpr int Damage = 25;
constexpr int Crush = 26;
constexpr int EnterShadow = 27;
constexpr int LeaveShadow = 28;
constexpr int PrincessEat = 29;
constexpr int PrincessRelease = 30;
/// Carries a `PlayerViewPoint*`, or null when the player leaves one.
constexpr int LookAt = 31;
constexpr int DodgeBack = 32;
constexpr int CorpseWallHold = 33;
constexpr int LightAuraBurst = 34;
constexpr int DissolveIntoLight = 35;
constexpr int EmergeFromLight = 36;
constexpr int LightDustBurst = 37;
} // namespace PlayerCommandId
