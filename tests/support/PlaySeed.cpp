/*
 * Chooses the seed from QM_SEED or the caller's value.
 */
#include "support/PlaySeed.h"

#include "app/services/Logger.h"

#include <cstdlib>
#include <string>

unsigned PlaySeed::get(unsigned made)
{
	const char* text = std::getenv("QM_SEED");
	if (!text || !*text)
		return made;
	char* end = nullptr;
	const unsigned long value = std::strtoul(text, &end, 10);
	// strtoul reads "12x" up to the x and wraps "-1" round, so both are turned away here.
	if (*end == '\0' && text[0] != '-')
		return static_cast<unsigned>(value);
	static bool told = false;
	if (!told)
		Logger::getInstance()->log(std::string("QM_SEED is no number (\"") + text + "\"): the recordings' own seeds play");
	told = true;
	return made;
}
