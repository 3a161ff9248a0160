/*
 * Supplies the type id that marks a message as a platform contact.
 */
#include "world/contacts/OneSidePlatformContactMessage.h"

#include "world/entities/EntityMessageKind.h"

std::string OneSidePlatformContactMessage::getType() const
{
	return EntityMessageKind::ONE_SIDE_PLATFORM_CONTACT;
}
