#pragma once

#include "world/damage/DamageableEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <vector>

class BaseSound;
class ParticlesBody;
class PhysicsParticles;
class SpriteBodyImage;

/// A wooden barricade that nothing but lightning breaks; struck, it bursts into flying planks.
class WoodBarrier final : public DefaultWorldObject, public DamageableEntity
{
public:
	WoodBarrier() = default;
	~WoodBarrier() override = default;
	WoodBarrier(const WoodBarrier&) = delete;
	WoodBarrier& operator=(const WoodBarrier&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	/// A flying-planks emitter that bursts once at the crash (level scripts add them).
	void addPart(PhysicsParticles* particles);

	// A damaging lightning crashes it; an idle lightning that thunders is made to strike.
	void takeDamage(DamageInfo* info) override;
	void crash();

	// {"Crashed": bool}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	bool isCrashed() const { return _crashed; }

	std::function<void()> crashCallback;

private:
	/// Sprite shown and body colliding exactly while standing.
	void showStanding(bool standing);

	b2Body* _mainBody = nullptr;
	SpriteBodyImage* _sprite = nullptr;
	std::vector<PhysicsParticles*> _parts;
	ParticlesBody* _breakParticles1 = nullptr;
	ParticlesBody* _breakParticles2 = nullptr;
	BaseSound* _crashSound = nullptr;
	bool _crashed = false;
};
