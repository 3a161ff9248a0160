#pragma once

#include <string>

namespace engine
{
class Sprite;
}

/// One ring of a lens flare, placed along the line from the light to the flare centre.
struct LensFlareLens
{
	std::string imagePath;
	/// Offset along the flare line, in points when the light is half a view width from the centre.
	float distance = 0.0f;
	/// The glare on the light itself, turning with it.
	bool isLightSource = false;
	float scale = 1.0f;
	/// Made by the flare helper; the layer it is in keeps it.
	engine::Sprite* sprite = nullptr;
};
