#pragma once

#include <set>
#include <string>

/// Carries the processing group names of a world object (the designer's groups and the
/// sector groups "1" to "4") and the switch that turns the object's work off and on by group.
class ProcessingSwitchable
{
public:
	virtual ~ProcessingSwitchable() = default;

	virtual void enableProcessing(std::string group, float value);
	virtual void disableProcessing(std::string group, float value);

	/// No effect when the name is already there.
	void addProcessingGroup(std::string group);
	std::set<std::string> getProcessingGroups() const { return _processingGroups; }
	/// Each name in ascending order followed by "; ", for the debug views.
	std::string getProcessingGroupsText() const;

protected:
	std::set<std::string> _processingGroups;
};
