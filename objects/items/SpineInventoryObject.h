#pragma once

#include "player/InventoryObject.h"
#include "world/objects/DefaultWorldObject.h"

class SkeletonAnimationBody;
class b2Body;

/// A pick-up item drawn by a skeleton: it lies in the world ("Lie") until the player takes it.
class SpineInventoryObject final : public DefaultWorldObject, public InventoryObject
{
public:
	SpineInventoryObject() = default;
	~SpineInventoryObject() override = default;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	// InventoryObject
	void appear() override;
	void disappear() override;
	void stopMotion() override;
	void placeAt(float x, float y, float angle) override;

	// IStateble: {"InventoryStatus": the item's state}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

private:
	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	int _zOrder = 0;
};
