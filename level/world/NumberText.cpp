/*
 * Formats 32-bit integers through a 64-byte stack buffer; the longest text, -2147483648, needs 12
 * bytes with its terminator.
 */
#include "level/world/NumberText.h"

#include <cinttypes>
#include <cstdio>

std::string intToString(int32_t value)
{
	char buffer[64];
	std::snprintf(buffer, sizeof(buffer), "%" PRId32, value);
	return buffer;
}

std::string uintToString(uint32_t value)
{
	char buffer[64];
	std::snprintf(buffer, sizeof(buffer), "%" PRIu32, value);
	return buffer;
}
