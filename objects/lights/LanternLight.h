#pragma once

#include "view/lights/LightSource.h"

#include <memory>

struct AlternatingTimer;
class BaseSound;
class ILanternLightListener;
class SkeletonAnimationBody;

/// A street lantern: a light with a flare that blinks while switching, hums while lit and, once
/// broken, flickers at random.
class LanternLight final : public LightSource
{
public:
	LanternLight();
	~LanternLight() override;
	LanternLight(const LanternLight&) = delete;
	LanternLight& operator=(const LanternLight&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	void removeFromWorld() override;

	void setOn();
	void setOff();
	void setBroken();
	/// Draws new flicker intervals; level scripts also call it to restart the flicker.
	void startRandomTimer();

	// IAction: switching passes to the "ActionInfo" targets first.
	bool start() override;
	bool stop() override;

	// Asked by the lens flare.
	bool isLightOn() override;
	bool isFlickerActive() override;
	bool isFlickering() override;
	engine::Vec2 getLightPosition() override;

	// IStateble: {"State": state number}, a blink kept as the state it ends in
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	/// Advances the flicker by a display frame.
	void updateFlicker(float dt);

	/// 0 switching on, 1 on, 2 switching off, 3 off, 4 broken dark, 5 broken lit.
	int getState() const { return static_cast<int>(_state); }
	void setListener(ILanternLightListener* listener) { _listener = listener; }
	ILanternLightListener* getListener() const { return _listener; }
	AlternatingTimer* getFlickerTimer() const { return _flicker.get(); }
	BaseSound* getHum() const { return _hum; }

private:
	enum class State : int
	{
		SwitchingOn = 0,
		On = 1,
		SwitchingOff = 2,
		Off = 3,
		BrokenBlink = 4,
		BrokenLit = 5
	};

	void show(const char* animation, bool loop);
	void onAnimationComplete();
	void onFlickerLit();
	void onFlickerBlink();

	State _state = State::Off;
	State _initialState = State::Off;
	ILanternLightListener* _listener = nullptr;
	BaseSound* _hum = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	bool _playSound = true;
	bool _hasHum = true;
	std::unique_ptr<AlternatingTimer> _flicker;
};
