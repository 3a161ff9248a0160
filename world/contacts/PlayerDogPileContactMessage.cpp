/*
 * Supplies the type id that marks a message as a dog pile contact.
 */
#include "world/contacts/PlayerDogPileContactMessage.h"

#include "world/entities/EntityMessageKind.h"

std::string PlayerDogPileContactMessage::getType() const
{
	return EntityMessageKind::PLAYER_DOG_PILE_CONTACT;
}
