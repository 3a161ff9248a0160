#pragma once

#include <string>

class b2Body;
struct b2dJsonItemProperties;

/// A named body of the scene with its custom properties (null when it has none).
struct b2dJsonNamedBody
{
	std::string name;
	b2Body* body = nullptr;
	b2dJsonItemProperties* properties = nullptr;
};
