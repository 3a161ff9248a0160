#pragma once

#include <box2d/b2_math.h>

#include <cstdint>
#include <string>
#include <vector>

class b2Body;

/// A picture of the scene placed relative to a body (or to the world when it has none).
/// A plain record: the scene reader fills it and the world objects read it.
struct b2dJsonImage
{
	std::string name;
	std::string file;
	/// The carrying body; null when the image names none.
	b2Body* body = nullptr;
	b2Vec2 center = b2Vec2(0.0f, 0.0f);
	float angle = 0.0f;
	float scale = 1.0f;
	float aspectScale = 1.0f;
	bool flip = false;
	float opacity = 1.0f;
	int filter = 1;
	/// The object builder takes images in ascending render order.
	float renderOrder = 0.0f;
	/// Red, green, blue, alpha, 0 to 255.
	int colorTint[4] = {255, 255, 255, 255};
	b2Vec2 corners[4];

	/// Mesh: numPoints vertices, x/y pairs in points and u/v pairs in uvCoords.
	int numPoints = 0;
	std::vector<float> points;
	std::vector<float> uvCoords;
	int numIndices = 0;
	std::vector<uint16_t> indices;
};

/// Orders images by ascending render order.
bool imageRenderOrderLess(const b2dJsonImage* a, const b2dJsonImage* b);
