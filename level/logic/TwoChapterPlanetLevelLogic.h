#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <string>

class Act2Bones;
class Church;
class PhysicsParticles;
class SpineLift;
class WorldObject;

/// The base of the second chapter's levels: the opening crash out of the bones, the church
/// whose bells raise the spine lift, and the lift's ride out of the level.
class TwoChapterPlanetLevelLogic : public PlanetLevelLogic
{
public:
	explicit TwoChapterPlanetLevelLogic(BaseLevelWorld* world);
	~TwoChapterPlanetLevelLogic() override;

	/// The level's end, run from the church door once it waits.
	virtual void finishLevel() {}
	/// The opening: the player held by the bones, the crack, the break and the fall.
	virtual void setupAct2Props();
	/// Runs at the end of the opening, before the controls come back.
	virtual void afterAct2Props() {}

	/// The opening's steps, for levels that time them their own way: the bones hold the player
	/// (controls off), the bones crack, the bones break and the player falls.
	void act2GrabPlayer();
	void act2BonesCrack();
	void act2BonesCrash();
	/// The closing step of a church end (levels 11, 12 and 15): no control, the church's aura,
	/// the picture darkened over 4 s. The controls stay off for the lift's ride.
	void endLevelEffects();

	/// Finds the lift, its ground-hit emitter and the church, and hangs the door, the grab and
	/// the bell reaction on them. A level without a church or a lift skips what needs it.
	void setupSpineLift();

	/// Every stroke: the thud, dust and a shaken player; the first also starts the lift.
	virtual void onChurchDing(int count);
	/// The lift has the player: the light takes the player away and the level completes.
	virtual void onSpineLiftGrab();

	/// The three steps of the lift coming up under the player.
	void liftRise();
	void liftCrack();
	void liftBreakOut();

	SpineLift* getSpineLift() const { return _spineLift; }
	Church* getChurch() const { return _church; }
	Act2Bones* getAct2Bones() const { return _act2Bones; }
	PhysicsParticles* getAct2Crash() const { return _act2Crash; }

protected:
	/// The object of that name and kind; a missing or other kind logs one line and gives null,
	/// so the steps that need it are skipped.
	template <typename T>
	T* findNamed(const std::string& name)
	{
		WorldObject* object = findNamedObject(name);
		T* found = dynamic_cast<T*>(object);
		if (object && !found)
			logSkipped(name + " is not of the kind the script needs");
		return found;
	}
	void logSkipped(const std::string& what);

	/// Ramps a shader value when the world has shader effects.
	void rampShader(int parameter, float target, float seconds);
	void setShader(int parameter, float value);
	/// The default controller listener's mode (0: no player control, 1: control).
	void setControlMode(int mode);
	/// Saves the level's state file, when the level has one.
	void saveState();
	/// Runs the camera shake on the level's camera node.
	void shakeCamera(float duration, float speed, float strength);
	void startEndlessCameraShake(float speed, float strength);
	void stopCameraActions();
	/// Places the emitter on the player's main body.
	void placeOnPlayer(PhysicsParticles* emitter);
	/// Places the lift's ground-hit emitter on the lift and emits.
	void emitLiftGroundHit(float fraction);

	SpineLift* _spineLift = nullptr;
	Church* _church = nullptr;
	PhysicsParticles* _act2Crash = nullptr;
	Act2Bones* _act2Bones = nullptr;
	bool _liftStarted = false;
};
