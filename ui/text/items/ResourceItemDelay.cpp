/*
 * Copies the pause length from another delay item, ignoring other types.
 */
#include "text/items/ResourceItemDelay.h"

void ResourceItemDelay::updateFrom(const ResourceItem* other)
{
	if (const auto* fresh = dynamic_cast<const ResourceItemDelay*>(other))
		seconds = fresh->seconds;
}
