/*
 * Gives the message's type as the shared EntityMessageKind constant.
 */
#include "world/PlayerDogPileContactMessage.h"

#include "world/EntityMessageKind.h"

std::string PlayerDogPileContactMessage::getType() const
{
	return EntityMessageKind::PLAYER_DOG_PILE_CONTACT;
}
