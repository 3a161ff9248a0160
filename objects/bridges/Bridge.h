#pragma once

#include "world/objects/DefaultWorldObject.h"

class BaseSound;

/// A wooden bridge that drops into place and thumps once when it first lands on the planet.
class Bridge final : public DefaultWorldObject
{
public:
	Bridge() = default;
	~Bridge() override = default;
	Bridge(const Bridge&) = delete;
	Bridge& operator=(const Bridge&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// The bridge touched the planet: the thump, the first time only.
	void onHitGround();
	bool isHitGround() const { return _hitGround; }

	// IStateble: {"_isHitGround": landed}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	bool _hitGround = false;
	BaseSound* _fallSound = nullptr;
	b2Fixture* _fixture = nullptr;
};
