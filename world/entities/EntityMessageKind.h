#pragma once

/// Kinds of queued entity messages, compared with `EntityQueueMessage::getType`.
namespace EntityMessageKind
{
extern const char* const DAMAGE_EVENT;
extern const char* const ONE_SIDE_PLATFORM_CONTACT;
extern const char* const HIT_PHYSICS_PARTICLE;
extern const char* const PLAYER_DOG_PILE_CONTACT;
} // namespace EntityMessageKind
