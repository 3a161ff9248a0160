#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_fixture.h>

#include <vector>

class PhysicsParticles;

/// The plank bridge of the boss fight on level 12 that the level breaks into flying debris.
class Level12BreakBridge final : public DefaultWorldObject
{
public:
	Level12BreakBridge() = default;
	~Level12BreakBridge() override = default;
	Level12BreakBridge(const Level12BreakBridge&) = delete;
	Level12BreakBridge& operator=(const Level12BreakBridge&) = delete;

	bool init() override;
	int getType() override;

	/// Every plank turns loose and flies from the bridge's centre.
	void breakBridge(float impulse, float angularImpulse);

	// IStateble: only the bodies are saved.
	bool isStateSaved() override { return true; }

	const b2Filter& getBreakFilter() const { return _breakFilter; }

	/// The burst of the break (set by the level; not owned).
	PhysicsParticles* particles = nullptr;

private:
	b2Body* _mainBody = nullptr;
	b2Filter _breakFilter;
	std::vector<b2Body*> _planks;
};
