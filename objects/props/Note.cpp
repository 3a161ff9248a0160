/*
 * Answers with the prop's type number and inherits all other behaviour.
 */
#include "objects/props/Note.h"

#include "world/objects/ObjectType.h"

int Note::getType()
{
	return ObjectType::Note;
}
