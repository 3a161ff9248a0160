#pragma once

#include "level/logic/PlatformerLevelLogic.h"

#include <functional>
#include <string>

class ActionEventBody;

// The script of the first hospital: the hero wakes in a blurred grey ward, may talk to the
// locked door, and reading the card on the med cart ends the chapter in a fall and a video.
// Its wake-up and fall steps serve the second hospital too.
class Hospital1LevelLogic final : public PlatformerLevelLogic
{
public:
	explicit Hospital1LevelLogic(BaseLevelWorld* world);

	void setupLevel() override;

	bool hasFallStarted() const { return _fallStarted; }

	// Steps both hospitals share, on the hospital level given.
	/// The wake-up animation, a black flash and the picture blurred, dark, noisy and grey.
	static void startWakeUp(PlatformerLevelLogic* level);
	/// The picture clears to the level's resting values over 6.5 s.
	static void fadeWakeUpEffects(PlatformerLevelLogic* level);
	/// Input off for good, the player stopped and the letterbox bars in.
	static void freezePlayer(PlatformerLevelLogic* level);
	/// The picture darkens, blurs and grows noisy while the player falls.
	static void rampFallEffects(PlatformerLevelLogic* level);
	/// The fall animation; its end calls the hook (the level's last step).
	static void startFall(PlatformerLevelLogic* level, std::function<void()> onFinished);
	/// The door's dialog on every action, the death counter off and the hardcore hearts faded out.
	static void setupDoorAndHud(PlatformerLevelLogic* level, std::function<void()> onDoorAction);
	/// The action spot of that name, or null with one log line.
	static ActionEventBody* findActionBody(PlatformerLevelLogic* level, const std::string& name);
	/// Ramps the picture parameter when the world has its common effect.
	static void rampShader(PlatformerLevelLogic* level, int parameter, float target, float seconds);
	static void setShader(PlatformerLevelLogic* level, int parameter, float value);

private:
	void setupMedCart();
	void playMedCartDialog();
	void startPlayerFall();
	void onDoorAction();
	void onFallFinished();

	ActionEventBody* _medCart = nullptr;
	bool _fallStarted = false;
};
