#pragma once

#include "engine/math/Vec2.h"
#include "text/ResourceItem.h"

#include <string>

// What the styled texts of menus and credits share: a font of "fonts/", a size and a place.
class ResourceItemStyledTextBase : public ResourceItem
{
public:
	ResourceItemStyledTextBase() = default;

	float getFontSize() override { return fontSize; }

	std::string getFont() const { return font; }
	engine::Vec2 getPosition() const { return position; }

	/// File name below "fonts/".
	std::string font;
	float fontSize = 0.0f;
	engine::Vec2 position;
};
