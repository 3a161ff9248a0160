#pragma once

#include "level/logic/TwoChapterPlanetLevelLogic.h"
#include "levels/tools/EyeLockGateOpener.h"

#include <memory>

class BaseSound;
class DraggableBox;
class EyeLockGates;
class FloverGrave;
class Gate;
class HouseDoor;
struct InteractionActionState;
class InventoryObject;
class Lever;
class MovablePusher;
class WorldObject;

// The script of level 11: the hero breaks out of the bones by candlelight, opens the bell gate
// with a weak and a strong row at once, drives the pusher with its lever, cuts the chain, works
// the coffin and house-door buttons, may lay flowers on the grave, and ends at the church.
class Level11Logic final : public TwoChapterPlanetLevelLogic
{
public:
	explicit Level11Logic(BaseLevelWorld* world);
	~Level11Logic() override;
	Level11Logic(const Level11Logic&) = delete;
	Level11Logic& operator=(const Level11Logic&) = delete;

	void setupLevel() override;
	/// Acting on the waiting church: the bells, the greeting, the darkening.
	void finishLevel() override;

	/// The opening's break: the bones burst, the hero falls hard and three candles go out.
	void level11BonesCrash();
	/// The chain's event body took an item: a sprite item cuts the chain.
	InteractionActionState* cutChain(InventoryObject* item);
	/// Flowers on the grave: the achievement, the karma and a save.
	void onGraveFlowers();

	AttackEyeLockGateOpener* getWeakOpener() const { return _weakOpener; }
	AttackEyeLockGateOpener* getStrongOpener() const { return _strongOpener; }
	BaseSound* getMusic() const { return _levelMusic; }
	DraggableBox* getTestBox() const { return _testBox; }

private:
	void setupEyeLockGate();
	void setupCoffin();
	void setupLeverPusher();
	void setupChain();
	void setupHouseDoorButton();
	void setupFlowerGrave();
	void runOpening();

	BaseSound* _levelMusic = nullptr;
	FloverGrave* _floverGrave = nullptr;
	DraggableBox* _testBox = nullptr;
	HouseDoor* _houseDoor = nullptr;
	Gate* _fourthGate = nullptr;
	Lever* _lever = nullptr;
	MovablePusher* _pusher = nullptr;
	WorldObject* _chain = nullptr;
	/// Builds the openers; their keys count from 0 for every build of the level.
	std::unique_ptr<EyeLockGates> _gates;
	AttackEyeLockGateOpener* _weakOpener = nullptr;
	AttackEyeLockGateOpener* _strongOpener = nullptr;
	bool _endStarted = false;
};
