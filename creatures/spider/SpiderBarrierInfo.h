#pragma once

#include <string>
#include <vector>

class b2Body;

/// One thing a spider does at a barrier: a kind (a state id: 0 attack, 6 wait) done count times.
struct SpiderAction
{
	int kind = 9;
	int count = 1;
	int index = 0;
};

/// One of the spider's marker bodies: a stop of its route, an alarm-aborting barrier or the
/// alarm point, with what the spider does on arriving.
class SpiderBarrierInfo final
{
public:
	SpiderBarrierInfo(b2Body* body, int objectId, const std::string& name);
	SpiderBarrierInfo(const SpiderBarrierInfo&) = delete;
	SpiderBarrierInfo& operator=(const SpiderBarrierInfo&) = delete;

	/// Reads "Active", then "Action" with "ActionCount", or else the "Actions" list.
	void readProperties(const std::string& customProperty);

	std::vector<SpiderAction> actions;
	b2Body* body;
	/// Level scripts switch alarm-aborting barriers on and off.
	bool active = true;
	int objectId;
	std::string name;
};
