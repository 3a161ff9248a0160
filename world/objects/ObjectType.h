/*
 * Gives world-object classes integer ids, so that code can test the kind of an object without
 * knowing its class. They are plain int constants, which compare directly with the result of
 * getType and can serve as case labels. The numbers have gaps and are not in strict order, so a
 * new id must be checked against the whole list: the compiler accepts two constants of equal
 * value.
 */
#pragma once

/// Type ids of the world-object classes, as the contact rules and the level code test them.
/// Each class returns its own from `BaseWorldObject::getType`.
namespace ObjectType
{
constexpr int AnimatedGrass = 1;
constexpr int EventBody = 8;
constexpr int KeyPlace = 9;
constexpr int Planet = 10;
constexpr int DryRose = 15;
constexpr int FallBody = 16;
constexpr int Grass = 18;
constexpr int Ground = 20;
constexpr int Hill = 21;
constexpr int Lever = 24;
constexpr int Pit = 32;
constexpr int PlayerPlatform = 33;
constexpr int PlayerHouseWall = 37;
constexpr int Road = 39;
constexpr int Player = 47;
constexpr int PlayerInventory = 48;
constexpr int JumpMushroom = 49;
constexpr int BossMoonComet = 54;
constexpr int BatteryPlace = 63;
constexpr int ActionEventBody = 75;
constexpr int Gate = 76;
// The camera points do not form one range: 79 to 81 are followed by SmoothCameraPoint at 193, so a
// range test would miss that one.
constexpr int RadialCameraPoint = 79;
constexpr int AreaCameraPoint = 80;
constexpr int PlayerCameraPoint = 81;
/// A plain `DefaultWorldObject`.
constexpr int DefaultObject = 68;
/// The abstract view point; the two kinds below return their own.
constexpr int PlayerViewPoint = 90;
constexpr int RadialPlayerViewPoint = 91;
constexpr int AreaPlayerViewPoint = 92;
constexpr int DialogEventBody = 94;
constexpr int LightSource = 102;
constexpr int CheckPoint = 104;
// One of the four ids that isPushableObject accepts, with MovablePusher (119), DogPile (137) and
// DraggableCart (232); another pushable kind has to be added there too.
constexpr int DraggableBox = 105;
constexpr int Bell = 106;
constexpr int BreakableBarrier = 109;
constexpr int Dog = 113;
constexpr int Headless = 114;
constexpr int SpriteInventoryObject = 115;
constexpr int MovablePusher = 119;
constexpr int BreakableBox = 125;
constexpr int FloverGrave = 128;
constexpr int PhysicsParticles = 134;
constexpr int Tentacles = 135;
constexpr int DogPile = 137;
constexpr int Altar = 144;
constexpr int Cross = 147;
constexpr int Priest = 148;
constexpr int BossLarva = 149;
constexpr int Candle = 151;
constexpr int LarvaSmall = 154;
constexpr int PlayerLightAura = 161;
constexpr int Spider = 162;
constexpr int SlowGates = 163;
constexpr int HidingPlaceShadow = 169;
constexpr int CustomEventBody = 170;
constexpr int PrincessStatue = 172;
constexpr int Door = 174;
constexpr int Lvl19Pile = 177;
constexpr int GearDoor = 191;
constexpr int Telescope = 192;
constexpr int SmoothCameraPoint = 193;
constexpr int BossOther = 194;
constexpr int PlayerExplosion = 197;
constexpr int Portal = 198;
constexpr int Teleport = 199;
constexpr int Bridge = 213;
constexpr int BossPrincess = 219;
constexpr int Unborn = 220;
constexpr int OtherBro = 223;
constexpr int DustShaderObject = 226;
constexpr int DraggableCart = 232;
constexpr int FlyMonster = 240;
constexpr int ArmorMonster = 241;
constexpr int LarvaFly = 243;
constexpr int Princess = 260;
constexpr int BossPrincessComet = 261;
} // namespace ObjectType
