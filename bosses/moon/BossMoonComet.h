#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <string>

class ParticlesBody;
class SpriteBodyImage;
class b2Fixture;

/// A comet the level script throws during the moon fight: it hurts on touch while it falls and
/// burns out when it reaches the ground, until the script throws it again.
class BossMoonComet final : public DefaultWorldObject, public DamageEntity, public LogicEntity
{
public:
	BossMoonComet() = default;
	~BossMoonComet() override = default;
	BossMoonComet(const BossMoonComet&) = delete;
	BossMoonComet& operator=(const BossMoonComet&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"State": 0 flying, 1 finished}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	// The comet is the level script's to switch, not a processing group's.
	void enableProcessing(std::string, float) override {}
	void disableProcessing(std::string, float) override {}

	/// Flying again: visible, body on, still, trail restarted. The script places and launches it.
	void reset();
	/// Burnt out: trail stopped, image faded, body off and still.
	void finish();

	/// 0 flying, 1 finished.
	int getState() const { return _state; }

	std::function<void()> onImpact;

private:
	void stop();

	b2Fixture* _mainFixture = nullptr;
	b2Body* _mainBody = nullptr;
	ParticlesBody* _trail = nullptr;
	SpriteBodyImage* _image = nullptr;
	int _state = 1;
};
