#pragma once

#include "text/ResourceItem.h"

#include <string>

namespace engine
{
class Sprite;
}

// A picture placed by a menu or credits page.
class ResourceItemSprite final : public ResourceItem
{
public:
	ResourceItemSprite() = default;
	/// Releases the sprite.
	~ResourceItemSprite() override;

	int getType() const override { return ResourceItemTypeSprite; }
	/// The sprite of the file as written, at the item's scale.
	void loadResources() override;
	engine::Node* getNode() override;

	/// Image path as written in the file.
	std::string file;
	float scale = 0.0f;
	/// Retained; null until loaded.
	engine::Sprite* sprite = nullptr;
};
