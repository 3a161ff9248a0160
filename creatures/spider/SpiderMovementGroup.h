#pragma once

#include <string>
#include <vector>

class SpiderBarrierInfo;

/// A named route: the barriers a spider walks to, in order, round and round.
struct SpiderMovementGroup
{
	/// Not owned: the spider keeps the barrier records.
	std::vector<SpiderBarrierInfo*> barriers;
	std::string name;
};
