/*
 * Keeps group names in a sorted set without duplicates, and makes both switches do nothing unless
 * a subclass overrides them.
 */
#include "world/entities/ProcessingSwitchable.h"

void ProcessingSwitchable::enableProcessing(std::string, float) {}

void ProcessingSwitchable::disableProcessing(std::string, float) {}

void ProcessingSwitchable::addProcessingGroup(std::string group)
{
	_processingGroups.insert(std::move(group));
}

std::string ProcessingSwitchable::getProcessingGroupsText() const
{
	std::string text;
	for (const std::string& group : _processingGroups)
		text += group + "; ";
	return text;
}
