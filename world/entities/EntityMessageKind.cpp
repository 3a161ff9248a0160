/*
 * Defines the message kind names; the queue finds dispatchers by their text, so each string must
 * stay unique.
 */
#include "world/entities/EntityMessageKind.h"

namespace EntityMessageKind
{
const char* const DAMAGE_EVENT = "DAMAGE_EVENT";
const char* const ONE_SIDE_PLATFORM_CONTACT = "ONE_SIDE_PLATFORM_CONTACT";
const char* const HIT_PHYSICS_PARTICLE = "HIT_PHYSICS_PARTICLE";
const char* const PLAYER_DOG_PILE_CONTACT = "PLAYER_DOG_PILE_CONTACT";
} // namespace EntityMessageKind
