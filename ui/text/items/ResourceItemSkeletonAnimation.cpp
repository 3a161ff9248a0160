/*
 * Loads a looping skeleton once and holds a reference to it until destruction.
 */
#include "text/items/ResourceItemSkeletonAnimation.h"

#include "app/services/Logger.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "text/ResourcePath.h"

ResourceItemSkeletonAnimation::~ResourceItemSkeletonAnimation()
{
	if (skeletonNode)
		skeletonNode->release();
}

void ResourceItemSkeletonAnimation::loadResources()
{
	// The path check comes before file is joined to the folder, as ".." segments would still climb
	// out of it.
	if (skeletonNode || !isResourceRootPath(file))
		return;
	const std::string base = "world/animations/" + file;
	skeleton::SkeletonAnimation* node =
		skeleton::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", scale);
	// A failed node is dropped before retain, so skeletonNode stays null and a later call tries
	// again.
	if (!node || !node->isLoaded())
	{
		Logger::getInstance()->log("Dialogs - no skeleton " + base);
		return;
	}
	skeletonNode = node;
	skeletonNode->retain();
	skeletonNode->setAnimation(0, animationName, true);
	// Lets children added to the skeleton follow its colour and fades.
	skeletonNode->setCascadeColorEnabled(true);
	skeletonNode->setCascadeOpacityEnabled(true);
}

engine::Node* ResourceItemSkeletonAnimation::getNode()
{
	return skeletonNode;
}
