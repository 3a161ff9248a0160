/*
 * Gives the message's type as the shared EntityMessageKind constant.
 */
#include "world/OneSidePlatformContactMessage.h"

#include "world/EntityMessageKind.h"

std::string OneSidePlatformContactMessage::getType() const
{
	return EntityMessageKind::ONE_SIDE_PLATFORM_CONTACT;
}
