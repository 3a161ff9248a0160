#pragma once

#include <vector>

class b2Body;
class b2Fixture;
class b2Joint;

/// What a point query found, each list in ascending address order without duplicates.
struct QueryResult
{
	std::vector<b2Body*> bodies;
	std::vector<b2Fixture*> fixtures;
	std::vector<b2Joint*> joints;
};
