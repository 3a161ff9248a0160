#pragma once

/// The id each kind of hit answers from `DamageInfo::getType`, named after the info class.
/// Receivers switch on it (the player picks its death by it). 49 and 53 are unused.
namespace DamageType
{
constexpr int DamageInfo = 0;
constexpr int PlayerAttackDamageInfo = 1;
constexpr int CatcherBoomDamageInfo = 2;
constexpr int TrapDamageInfo = 3;
constexpr int GasTubeExplosionDamage = 4;
constexpr int TentaclesDamageInfo = 5;
constexpr int LightningDamageInfo = 6;
constexpr int MoonRainDamageInfo = 7;
constexpr int BossMoonCometBoomDamageInfo = 8;
constexpr int Dynamite2DamageInfo = 9;
constexpr int CorpseWallDamageInfo = 10;
constexpr int PitSpikesDamageInfo = 11;
constexpr int BossLarvaDamageInfo = 12;
constexpr int CrossingRaysDamageInfo = 13;
constexpr int LarvaSmallDamageInfo = 14;
constexpr int CartDamageInfo = 15;
constexpr int SpiderDamageInfo = 16;
constexpr int SpikeDamageInfo = 17;
constexpr int SlowGatesDamageInfo = 18;
constexpr int DeadlyCeilingDamageInfo = 19;
constexpr int BossOtherDamageInfo = 20;
constexpr int PlayerExplosionDamageInfo = 21;
constexpr int BossMoonHitDamageInfo = 22;
constexpr int BossMoonEatDamageInfo = 23;
constexpr int DogDamageInfo = 24;
/// Shared by both headless kinds.
constexpr int HeadlessDamageInfo = 25;
constexpr int HeadlessFastDamageInfo = 25;
constexpr int DogDashDamageInfo = 26;
constexpr int PriestDamageInfo = 27;
constexpr int BossOtherBombDamageInfo = 28;
constexpr int BossPrincessDamageInfo = 29;
constexpr int BossPrincessGrabDamageInfo = 30;
constexpr int UnbornDamageInfo = 31;
constexpr int UnbornJumpDamageInfo = 32;
constexpr int BossPrincessSpikesDamageInfo = 33;
constexpr int PlayerLightAuraDamageInfo = 34;
constexpr int OtherBroDarkWaveDamageInfo = 35;
constexpr int ExplosionPlaceDamageInfo = 36;
constexpr int DraggableBoxDamageInfo = 37;
constexpr int OtherBroDamageInfo = 38;
constexpr int CaveBigSawDamageInfo = 39;
constexpr int FallingDamageInfo = 40;
constexpr int CageFallDamageInfo = 41;
constexpr int CageCurtainDamageInfo = 42;
constexpr int FlyMonsterDamageInfo = 43;
constexpr int ArmorMonsterThrowDamageInfo = 44;
constexpr int ArmorMonsterSmashDamageInfo = 45;
constexpr int BossLarvaSmashDamageInfo = 46;
constexpr int BossLarvaBiteDiveDamageInfo = 47;
constexpr int LarvaFlyDamageInfo = 48;
constexpr int LiftPhantomDamageInfo = 50;
constexpr int CartLiftDamageInfo = 51;
constexpr int BrickTrapDamageInfo = 52;
constexpr int BossPrincessCometBoomDamageInfo = 54;
constexpr int BossPrincessGroundHitDamageInfo = 55;
constexpr int PrincessTouchDamageInfo = 56;
constexpr int ShockerDamageInfo = 57;

/// The info class the type id names ("HeadlessDamageInfo" for both headless kinds); "DamageInfo"
/// for an id no class answers.
const char* nameOf(int type);
} // namespace DamageType
