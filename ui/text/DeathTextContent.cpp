/*
 * Holds the single store of death texts, made on first use and made anew if asked for after
 * destroyInstance.
 */
#include "text/DeathTextContent.h"

namespace
{
DeathTextContent* s_deathTextContent = nullptr;
}

DeathTextContent* DeathTextContent::getInstance()
{
	if (!s_deathTextContent)
		s_deathTextContent = new DeathTextContent();
	return s_deathTextContent;
}

void DeathTextContent::destroyInstance()
{
	delete s_deathTextContent;
	s_deathTextContent = nullptr;
}

DeathTextContent::~DeathTextContent()
{
	// Also covers a direct delete of the instance, which would otherwise leave getInstance a
	// dangling pointer.
	if (s_deathTextContent == this)
		s_deathTextContent = nullptr;
}
