#pragma once

#include "text/ResourceItem.h"

#include <string>

namespace skeleton
{
class SkeletonAnimation;
}

// A looping skeleton animation shown in a dialog (a character gesturing, an object moving).
class ResourceItemSkeletonAnimation : public ResourceItem
{
public:
	ResourceItemSkeletonAnimation() = default;
	/// Releases the skeleton.
	~ResourceItemSkeletonAnimation() override;

	int getType() const override { return ResourceItemTypeSkeletonAnimation; }
	/// The skeleton "world/animations/<file>" at the item's scale, its animation looping on track 0.
	void loadResources() override;
	engine::Node* getNode() override;

	/// Skeleton base name below "world/animations/".
	std::string file;
	std::string animationName;
	float scale = 0.0f;
	/// Retained; null until loaded (or when the file is refused or missing).
	skeleton::SkeletonAnimation* skeletonNode = nullptr;
};
