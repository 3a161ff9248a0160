#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <memory>
#include <vector>

class BaseSound;
class CommandsSpikePositionValueProvider;
class SkeletonAnimationBody;
class SpikePositionValueProvider;
struct SpikeCommand;
class b2Body;

namespace skeleton
{
class Bone;
}

/// A blade that rises out of the ground and sinks back; it hurts unless it lies fully down.
class Spike final : public DefaultWorldObject, public DamageEntity, public LogicEntity
{
public:
	Spike();
	~Spike() override;
	Spike(const Spike&) = delete;
	Spike& operator=(const Spike&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	void setUp();
	void moveUp();
	void moveDown();
	void startCommands();
	/// Shows a provider owned elsewhere (the spike wave's), taking over the current height.
	void setPositionProvider(SpikePositionValueProvider* provider);
	void setStateSaved(bool saved) { _stateSaved = saved; }

	void startUpSound();
	void startDownSound();
	/// The playhead of the frozen rise animation as a share of its length; 0 without one.
	float getAnimationProgress() const;

	DamageInfo* getDamageInfo(DamageItem* item) override;
	void fixedUpdate(float step) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}

	// {"_comandState": which provider ran last, "spikePosition": the shown height}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return _stateSaved; }

	int getPose() const { return _pose; }
	int getCommandState() const { return _commandState; }
	SpikePositionValueProvider* getCurrentProvider() const { return _currentProvider; }
	CommandsSpikePositionValueProvider* getCommandsProvider() const { return _commandsProvider.get(); }
	b2Body* getBladeBody() const { return _bladeBody; }
	bool isInert() const { return !_skeleton || !_bone || !_bladeBody; }

private:
	void showPosition(float position);
	void handOverTo(SpikePositionValueProvider* provider);

	SkeletonAnimationBody* _skeleton = nullptr;
	skeleton::Bone* _bone = nullptr;
	SpikePositionValueProvider* _currentProvider = nullptr;
	std::unique_ptr<SpikePositionValueProvider> _moveProvider;
	std::unique_ptr<CommandsSpikePositionValueProvider> _commandsProvider;
	b2Body* _mainBody = nullptr;
	b2Body* _bladeBody = nullptr;
	int _pose = 1;
	std::vector<SpikeCommand> _commands;
	int _initState = 1;
	BaseSound* _upSound = nullptr;
	BaseSound* _downSound = nullptr;
	int _commandState = 3;
	bool _stateSaved = true;
};
