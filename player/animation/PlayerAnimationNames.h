/*
 * Gives each name a constant, grouped by kind in four namespaces, so a misspelt constant stops the
 * build where a misspelt literal would compile. The text on the right is what has to match the
 * skeleton's data; the identifier on the left matters only to the code. Compare these names by
 * their text and not by pointer, since C++ does not promise that equal literals share one address.
 */
#pragma once

/// The names the player's code shares with its skeleton: animations, events, skins, bones.
namespace PlayerAnimation
{
constexpr const char* Stand1 = "Stand1";
constexpr const char* StandKnife = "StandKnife";
constexpr const char* Stand1Real = "Stand1Real";
constexpr const char* StandOnEdgeForward = "StandOnEdgeForward";
constexpr const char* StandOnEdgeBack = "StandOnEdgeBack";
constexpr const char* LookUp = "LookUp";
constexpr const char* LookDown = "LookDown";
constexpr const char* Hide = "Hide";
constexpr const char* WalkNormal = "WalkNormal";
constexpr const char* WalkSlow = "WalkSlow";
constexpr const char* Run = "Run";
constexpr const char* RunKnife = "RunKnife";
constexpr const char* WalkSlowReal = "WalkSlowReal";
constexpr const char* JumpStart = "JumpStart";
constexpr const char* JumpStartForward = "JumpStartForward";
constexpr const char* JumpAirUp = "JumpAirUp";
constexpr const char* JumpAirForward = "JumpAirForward";
constexpr const char* JumpLanding = "JumpLanding";
constexpr const char* JumpLandingForward = "JumpLandingForward";
constexpr const char* JumpDown = "JumpDown";
constexpr const char* TossingUp = "TossingUp";
constexpr const char* BarrierSmall = "BarrierSmall";
constexpr const char* BarrierTall = "BarrierTall";
constexpr const char* GrabSmall = "GrabSmall";
constexpr const char* GrabTall = "GrabTall";
constexpr const char* PushForwardSmall = "PushForwardSmall";
constexpr const char* PushForwardTall = "PushForwardTall";
constexpr const char* PullSmall = "PullSmall";
constexpr const char* PullTall = "PullTall";
constexpr const char* ClimbMove = "ClimbMove";
constexpr const char* Crawl = "Crawl";
constexpr const char* Lie = "Lie";
constexpr const char* Action = "Action";
constexpr const char* ActionReal = "ActionReal";
constexpr const char* DodgeJumpBack = "DodgeJumpBack";
// Fall and FallBack lead two parallel chains in the blend tables: Fall goes to Lie, GetUp or
// DeathLie, and FallBack to LieBack, GetUpBack or DeathLieBack.
constexpr const char* Fall = "Fall";
constexpr const char* GetUp = "GetUp";
constexpr const char* FallBack = "FallBack";
constexpr const char* GetUpBack = "GetUpBack";
constexpr const char* LieBack = "LieBack";
constexpr const char* FallingDown = "FallingDown";
constexpr const char* LandingHard = "LandingHard";
constexpr const char* LieHard = "LieHard";
constexpr const char* GetUpHard = "GetUpHard";
constexpr const char* LieBackHard = "LieBackHard";
constexpr const char* GetUpBackHard = "GetUpBackHard";
constexpr const char* Shake = "Shake";
// Neither blend table mentions this one, so findMix answers its fallback for any pair with it.
constexpr const char* Grabbed = "Grabbed";
constexpr const char* Attack1 = "Attack1";
constexpr const char* Attack2 = "Attack2";
constexpr const char* Attack3 = "Attack3";
constexpr const char* Attack4 = "Attack4";
constexpr const char* Attack5 = "Attack5";
constexpr const char* Attack6 = "Attack6";
constexpr const char* Attack7 = "Attack7";
constexpr const char* DeathNormal = "DeathNormal";
constexpr const char* DeathNormalBack = "DeathNormalBack";
constexpr const char* DeathSpike = "DeathSpike";
constexpr const char* DeathLie = "DeathLie";
constexpr const char* DeathLieBack = "DeathLieBack";
constexpr const char* Light = "Light";
// LightTaking and LightGiving are blended with the five death animations, in both directions, and
// with nothing else.
constexpr const char* LightTaking = "LightTaking";
constexpr const char* LightGiving = "LightGiving";
constexpr const char* ToPrincess = "ToPrincess";
constexpr const char* ToPrincess2 = "ToPrincess2";
constexpr const char* HospitalWakeUp = "HospitalWakeUp";
// Appears in the blend tables only as a target, from StandKnife and Stand1Real; it has no row for
// blending out of it.
constexpr const char* HospitalFall = "HospitalFall";
constexpr const char* Shovel = "Shovel";
constexpr const char* ActionPickUp = "ActionPickUp";
constexpr const char* DodgeJumpForward = "DodgeJumpForward";
} // namespace PlayerAnimation

namespace PlayerAnimationEvent
{
// Event texts are in snake case and so differ from most of their identifiers; code that checks an
// event should use the constant.
constexpr const char* footstepLeft = "footstep_left";
constexpr const char* footstepRight = "footstep_right";
constexpr const char* action = "action";
constexpr const char* climbStart = "climb_start";
constexpr const char* climbStop = "climb_stop";
constexpr const char* down = "down";
constexpr const char* comboStart = "combo_start";
constexpr const char* comboStop = "combo_stop";
constexpr const char* damageStart = "damage_start";
constexpr const char* damageStop = "damage_stop";
constexpr const char* attackEnd = "attack_end";
constexpr const char* lightFlash = "light_flash";
constexpr const char* dashStart = "dash_start";
constexpr const char* dashStop = "dash_stop";
constexpr const char* landing = "landing";
constexpr const char* hitGround = "hit_ground";
constexpr const char* canMove = "can_move";
} // namespace PlayerAnimationEvent

namespace PlayerSkin
{
constexpr const char* Dream = "Dream";
constexpr const char* DreamShovel = "Dream_shovel";
constexpr const char* DreamKnife = "Dream_knife";
constexpr const char* Real = "Real";
} // namespace PlayerSkin

namespace PlayerBone
{
constexpr const char* Weapon = "weapon";
constexpr const char* BodyUp = "body_up";
constexpr const char* BodyDown = "body_down";
constexpr const char* Head = "head";
constexpr const char* LightBone = "light_bone";
// The word order is reversed between identifier and text, so the text cannot be derived from the
// name.
constexpr const char* HeadConstraint = "constraint_head";
} // namespace PlayerBone
