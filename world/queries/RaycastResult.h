#pragma once

class b2Fixture;

/// What a ray cast found: the nearest counting fixture, or null with the -10000 marks.
struct RaycastResult
{
	/// Null when nothing counted.
	b2Fixture* fixture = nullptr;
	float normalX = -10000.0f;
	float normalY = -10000.0f;
	float pointX = -10000.0f;
	float pointY = -10000.0f;
	/// Metres from the ray's start point to the point.
	float distance = 0.0f;
};
