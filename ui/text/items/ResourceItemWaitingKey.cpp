/*
 * Takes over another waiting-key item's keys; null or another type changes nothing.
 */
#include "text/items/ResourceItemWaitingKey.h"

void ResourceItemWaitingKey::updateFrom(const ResourceItem* other)
{
	if (const auto* fresh = dynamic_cast<const ResourceItemWaitingKey*>(other))
		keys = fresh->keys;
}
