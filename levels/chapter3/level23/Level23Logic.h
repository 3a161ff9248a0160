#pragma once

#include "level/logic/ThirdChapterPlanetLevelLogic.h"

#include <map>
#include <string>
#include <vector>

class BaseSound;
namespace engine
{
class Node;
}
class ButtonCatcher;
class CorpseWall;
class DogPile;
class EventBody;
class LightWall;
class OtherBro;
class Painter;
class PerlinShakeAction;
class Portal;
class Priest;
class PriestHandler;
class RopeDeadDog;

// The script of level 23: out of the light, heavy knife blows with a shock wave, slow kills of the
// named creatures, the dog pile that cuts three ropes as it falls, the painter whose red opens the
// light wall, the priest whose death brings down the corpse wall, and the Other's leap into the
// portal that the player follows to end the level.
class Level23Logic final : public ThirdChapterPlanetLevelLogic
{
public:
	explicit Level23Logic(BaseLevelWorld* world);
	~Level23Logic() override;

	Level23Logic(const Level23Logic&) = delete;
	Level23Logic& operator=(const Level23Logic&) = delete;

	void setupLevel() override;

	/// The painter's button was pushed while on: a resting painter moves on one colour; a press
	/// during a change is lost.
	void onPainterButtonPushed();
	/// A change of the painter played through: the light wall lets everything through on red only.
	void onPainterSettled();
	/// The dog pile finished falling: the three ropes break 0.2 s apart.
	void onDogPileFallen();
	/// The knife struck the ground; a strong blow also sends a 0.4 s shock wave round the player.
	void onKnifeGroundHit(bool heavy);
	/// One tick of a shock wave: every headless, fast headless and dog within 4 m takes a blow.
	void shockWaveTick();
	/// One of the named creatures died: a short slow motion and a darkening pulse.
	void onNamedKill();
	void onOtherEvent();
	void startPortalExit();

	BaseSound* getMusic() const { return _music; }
	Portal* getPortal() const { return _portal; }
	OtherBro* getOther() const { return _other; }
	PriestHandler* getPriestHandler() const { return _priestHandler; }
	PerlinShakeAction* getPortalShake() const { return _portalShake; }
	LightWall* getLightWall() const { return _lightWall; }
	bool isPortalExitRunning() const { return _portalExitRunning; }

private:
	template <typename T>
	T* findNamed(const std::string& name);

	void setupPainter();
	void setupPriest();
	void setupOther();
	void setupKillReactions();
	void cutRope(RopeDeadDog* rope);
	void collectEnemies();

	BaseSound* _music = nullptr;
	Portal* _portal = nullptr;
	/// Owned by the level's handlers once added.
	PriestHandler* _priestHandler = nullptr;
	/// Retained while kept.
	PerlinShakeAction* _portalShake = nullptr;
	EventBody* _otherEvent = nullptr;
	OtherBro* _other = nullptr;
	std::vector<WorldObject*> _headlessEnemies;
	std::vector<WorldObject*> _dogEnemies;
	std::vector<WorldObject*> _headlessFastEnemies;

	Painter* _painter = nullptr;
	ButtonCatcher* _painterButton = nullptr;
	LightWall* _lightWall = nullptr;
	engine::Node* _sky = nullptr;
	DogPile* _dogPile = nullptr;
	RopeDeadDog* _ropes[3] = {nullptr, nullptr, nullptr};
	bool _portalExitRunning = false;
	std::map<std::string, WorldObject*> _named;
};
