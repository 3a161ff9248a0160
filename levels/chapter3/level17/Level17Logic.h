/*
 * Declares the level's script and the state it keeps between callbacks. The public handlers are
 * wired to world objects by the set-up and pass the cart lift from one step to the next, while the
 * intro helpers run as steps of one act sequence. The blocker flag is the one member that goes
 * into the save.
 */
#pragma once

#include "level/logic/ThirdChapterPlanetLevelLogic.h"

#include <map>
#include <string>
#include <vector>

class ArenaDoor;
class BaseSound;
class BigCrane;
class ButtonCatcher;
class CartLift;
class CartLiftIndicator;
class DraggableCart;
class LiftPhantom;
class OtherStatue;
class PhysicsParticles;
namespace engine
{
class Node;
}

/// Level 17: the hero wakes in the collapsing church and takes the cart up the lift to the way home.
class Level17Logic final : public ThirdChapterPlanetLevelLogic
{
public:
	/// How long the church intro keeps the player's controls.
	static constexpr float kIntroSeconds = 12.6f;

	explicit Level17Logic(BaseLevelWorld* world);
	~Level17Logic() override;
	// The destructor deletes the three sounds, so a copy would delete them twice.
	Level17Logic(const Level17Logic&) = delete;
	Level17Logic& operator=(const Level17Logic&) = delete;

	void setupLevel() override;
	void finishLevel() override;

	// {"_useCarBloker": bool}; a load may come before the set-up, which then applies it.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	void onCartPresenceChanged(int presence);
	void onLiftButtonPressed();
	void onLiftReachedTop();
	void onLiftReachedBottom();
	void onCartEnter();
	void onCartExit();
	void onStatueHit();

	bool isCarBlockerUsed() const { return _useCarBloker; }
	bool isMusicStarted() const { return _musicStarted != 0; }
	BigCrane* getLiftCrane() const { return _liftCrane; }

private:
	// Defined in the .cpp file, so it can be used there only.
	template <typename T>
	T* findNamed(const char* name);
	void setupMechanisms();
	void setupCartLift();
	void applyCarBlocker();
	void runChurchIntro();
	void layPlayerInRuins();
	void breakChurch();
	void breathe(bool in);
	void clearIntro();
	void raiseDoor(ArenaDoor* door);
	void lowerDoor(ArenaDoor* door);

	BaseSound* _levelMusic = nullptr;
	BaseSound* _graveBreathInSound = nullptr;
	BaseSound* _graveBreathOutSound = nullptr;
	// This and the other object pointers below are borrowed from the world; the destructor leaves
	// them alone.
	CartLift* _cartLift = nullptr;
	BigCrane* _liftCrane = nullptr;
	ArenaDoor* _doorDown = nullptr;
	ArenaDoor* _doorUp = nullptr;
	ButtonCatcher* _liftButton = nullptr;
	int _musicStarted = 0;
	CartLiftIndicator* _liftIndicator = nullptr;
	DraggableCart* _cart = nullptr;
	WorldObject* _cartBlocker = nullptr;
	WorldObject* _bones = nullptr;
	engine::Node* _graveMountainSprite = nullptr;
	float _graveMountainScale = 1.0f;
	std::vector<engine::Node*> _graveSprites;
	// Parallel to _graveSprites: same length, same order.
	std::vector<float> _graveScales;
	bool _useCarBloker = false;
	OtherStatue* _statue = nullptr;
	// Holds null for a name that was not found, so the search is not repeated.
	std::map<std::string, WorldObject*> _named;
};
