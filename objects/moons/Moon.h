#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/BaseMoonObject.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;

/// A little moon turning about its joint: it flies, wakes and then rains on whoever is below.
class Moon final : public DefaultWorldObject, public BaseMoonObject, public DamageEntity
{
public:
	Moon() = default;
	~Moon() override = default;
	Moon(const Moon&) = delete;
	Moon& operator=(const Moon&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override;

	void setFly();
	void setActive();
	/// Wakes the moon; it rains once awake.
	void setActivating();

	// BaseMoonObject
	float getMoonValue() override { return 100000.0f; }
	engine::Node* getMoonNode() override;
	b2Body* getMoonBody() override { return _mainBody; }

	// DamageEntity: the rain, wherever the scene marks it.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// ProcessingSwitchable: the rain keeps falling whatever sector is shown.
	void enableProcessing(std::string, float) override {}
	void disableProcessing(std::string, float) override {}

	// IStateble: {"isMoving": turning, "State": state}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 flying, 1 raining, 2 waking.
	int getState() const { return _state; }

private:
	enum State : int
	{
		Fly = 0,
		Active = 1,
		Activating = 2
	};

	int _state = Fly;
	BaseSound* _rain = nullptr;
	b2Body* _mainBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
};
