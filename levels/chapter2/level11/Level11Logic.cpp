/*
 * Scripts a level as a set of hooks and timed acts. The set-up looks up scene objects by name,
 * stores the ones needed later, and hangs lambdas on bells, buttons, the lever and event bodies,
 * so most of the work happens when those objects call back. Longer scenes are queued as act
 * sequences: the opening starts at the end of the set-up, the ending when the level is finished.
 * Objects that are not found leave their puzzle unwired, and the callbacks read the stored
 * pointers again when they run.
 */
#include "levels/chapter2/level11/Level11Logic.h"

#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "level/creatures/DogLevelSetup.h"
#include "level/creatures/HeadlessSetup.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "levels/tools/EyeLockGates.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "media/video/VideoScene.h"
#include "objects/cowardly/Church.h"
#include "objects/doors/Gate.h"
#include "objects/doors/HouseDoor.h"
#include "objects/draggables/DraggableBox.h"
#include "objects/draggables/MovablePusher.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/mechanisms/PrismaticCoffin.h"
#include "objects/receivers/Bell.h"
#include "objects/receivers/Candle.h"
#include "objects/receivers/FloverGrave.h"
#include "objects/ruins/Act2Bones.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/triggers/ActionEventBody.h"
#include "player/Player.h"
#include "player/states/PlayerFallingHardStateController.h"
#include "content/statistics/GameStatistics.h"
#include "view/particles/PhysicsParticles.h"
#include "world/objects/behaviours/CustomBeforeAfterPlayerActionBehavior.h"
#include "player/inventory/CustomBeforeAfterPlayerInventoryBehavior.h"
#include "world/objects/behaviours/InteractionActionState.h"

#include <box2d/box2d.h>

namespace
{
constexpr int kLevel11GraveFlowersAchievement = 12;
/// The opening's candles, in the order they go out.
constexpr int kLevel11OpeningCandles[] = {12, 17, 22221};
} // namespace

Level11Logic::Level11Logic(BaseLevelWorld* world) : TwoChapterPlanetLevelLogic(world) {}

Level11Logic::~Level11Logic()
{
	// The sound is stopped and taken out of the manager before it is deleted, so the manager is
	// not left with a freed pointer. The manager itself may already be gone.
	if (_levelMusic)
	{
		_levelMusic->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_levelMusic);
		delete _levelMusic;
		_levelMusic = nullptr;
	}
}

void Level11Logic::setupLevel()
{
	TwoChapterPlanetLevelLogic::setupLevel();
	// A repeated set-up keeps the scene it already has. The extra retain holds the scene beyond
	// the autorelease pool.
	if (!_videoScene)
	{
		_videoScene = VideoScene::create(this);
		if (_videoScene)
			_videoScene->retain();
	}
	setupChurchCrows();
	setupTeleports();
	setupSpineLift();
	setupPlayerAppearance();
	if (_player)
	{
		_player->appearing = findNamed<WorldObject>("PlayerAppearing");
		if (_player->appearing)
			_player->initAppearing();
		_player->setDisappearing(findNamed<WorldObject>("PlayerDisappearing"));
	}
	// The chapter's walking dead, wherever the scene places them.
	HeadlessSetup::setupHeadlessEnemies(this);
	setupDogEnemies(*this);
	HeadlessFastSetup::setupHeadlessFastEnemies(this);
	// Level 11 plays level 10's music.
	if (SoundManager* sounds = SoundManager::getInstance())
		_levelMusic = sounds->createSound("LEVEL_10_MUSIC", SoundGroup::Game);
	if (_levelMusic)
		_levelMusic->start();
	setupEyeLockGate();
	setupCoffin();
	setupLeverPusher();
	setupChain();
	setupHouseDoorButton();
	restoreDefaultControls();
	setupFlowerGrave();
	_testBox = findNamed<DraggableBox>("TestBox");
	// The box hurts what it falls on.
	if (_testBox)
		_testBox->doDamage = true;
	_act2Crash = findNamedParticles("Act2Crash");
	_act2Bones = findNamed<Act2Bones>("Act2Bones");
	runOpening();
}

void Level11Logic::runOpening()
{
	// The steps run one after another: the grab at 0 s, the crack at 2.5 s, the crash at 3.5 s,
	// and control mode 1 with the save at 5.5 s. The save stays last so that it is made after the
	// crash has played out.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { act2GrabPlayer(); }),
	    new DelayAct(2.5f),
	    new SimpleAct([this]() { act2BonesCrack(); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { level11BonesCrash(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() {
		    setControlMode(1);
		    saveState();
	    }),
	}));
}

void Level11Logic::level11BonesCrash()
{
	// The bones burst before the hero is put into the hard fall. Both happen even when there is no
	// content to search for candles.
	act2BonesCrash();
	if (_player)
		_player->setState(new PlayerFallingHardStateController());
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (int id : kLevel11OpeningCandles)
	{
		// The object must match both the id and the type. One missing candle is logged and the
		// loop goes on, so the others still go out.
		if (auto* candle = dynamic_cast<Candle*>(content->findObjectByTypeAndId(id, "Candle")))
			candle->extinguish();
		else
			logSkipped("no Candle with ObjectID " + std::to_string(id));
	}
}

void Level11Logic::finishLevel()
{
	// Finishing can be asked for more than once; the flag lets only the first call queue the
	// bells, the dialog and the closing effects.
	if (_endStarted)
		return;
	_endStarted = true;
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_church)
			    _church->ringBells();
	    }),
	    new DialogAct(_dialogLayer, getDialog("HELLO_WORLD")),
	    new SimpleAct([this]() { endLevelEffects(); }),
	}));
}

// ---- the puzzles ----

void Level11Logic::setupEyeLockGate()
{
	// Both openers come from this one builder, which is kept as a member. A second set-up replaces
	// it, so the opener keys start again from 0.
	_gates = std::make_unique<EyeLockGates>(this);
	auto* bell = findNamed<Bell>("Bell");
	_fourthGate = findNamed<Gate>("FourthGate");
	// A continue keeps the gate as it was saved; its openers' records come back after the set-up.
	if (_fourthGate && !isContinued())
		_fourthGate->close();
	// The two openers are made before anything refers to them: the bell's hook passes its strikes
	// to the pair, and the gate is wired to the same pair.
	_weakOpener = _gates->createAttackOpener("FourthEyeLock");
	_strongOpener = _gates->createAttackOpener("FourthEyeLockStrong");
	if (bell)
		bell->onStruck = EyeLockGates::pairHook(_weakOpener, _strongOpener);
	if (_fourthGate)
		EyeLockGates::wireGatePair(_weakOpener, _strongOpener, _fourthGate);
}

void Level11Logic::setupCoffin()
{
	auto* coffin = findNamed<PrismaticCoffin>("Coffin");
	auto* button = findNamed<PrismaticButton>("CoffinButton");
	// Both objects are needed, because the lambdas use the coffin without a check. They hold a
	// plain pointer, so the coffin must live as long as the button can call them.
	if (!coffin || !button)
		return;
	button->onPushed = [coffin](PrismaticButton*) { coffin->open(); };
	button->onReleased = [coffin](PrismaticButton*) { coffin->close(); };
}

void Level11Logic::setupLeverPusher()
{
	_pusher = findNamed<MovablePusher>("MovablePusher");
	_lever = findNamed<Lever>("Lever");
	if (!_lever)
		return;
	// The lever answers only while the pusher rests.
	auto behaviour = std::make_unique<CustomBeforeAfterPlayerActionBehavior>();
	// The piston is asked at the moment of the action, not at set-up. State 2 is the resting one;
	// any other state, or no pusher at all, refuses the lever.
	behaviour->condition = [this]() { return _pusher && _pusher->getPistonState() == 2; };
	_lever->behaviour = std::move(behaviour);
	// The lever is put in its off position before the turn-on hook is attached.
	_lever->setOff();
	_lever->onTurnedOn = [this]() {
		// The piston state is tested again here, so turning the lever on by some path other than
		// the player's action cannot push a piston that is already moving.
		if (_pusher && _pusher->getPistonState() == 2)
			_pusher->push();
	};
	// Closes the cycle: the lever goes on, the piston pushes and returns, and its return puts the
	// lever off, ready for the next pull.
	if (_pusher)
		_pusher->onPistonReturned = [this](MovablePusher*) {
			if (_lever)
				_lever->turnOff();
		};
}

void Level11Logic::setupChain()
{
	// The chain may be missing while its event body exists; the use hook is still installed, and
	// cutChain copes with the null.
	_chain = findNamed<WorldObject>("ChainToCut");
	auto* eventBody = findNamed<ActionEventBody>("ChainActionEventBody");
	if (!eventBody)
		return;
	auto behaviour = std::make_unique<CustomBeforeAfterPlayerInventoryBehavior>();
	behaviour->use = [this](InventoryObject* item) { return cutChain(item); };
	// The qualified name picks the behaviour slot of the inventory base, the one that is asked
	// about items rather than plain actions.
	eventBody->InteractionInventoryObject::behaviour = std::move(behaviour);
}

InteractionActionState* Level11Logic::cutChain(InventoryObject* item)
{
	// The joint is looked up on every use instead of being stored, so a joint destroyed by an
	// earlier cut is never touched again.
	b2Joint* joint = _chain ? _chain->getJointInfo("CutChainJoint").first : nullptr;
	auto* state = new InteractionActionState(InteractionActionState::kStop);
	// The answer starts as "stop" and stays so for a null item or one of another type, as the cast
	// gives null for both. The chain is then left whole.
	if (!dynamic_cast<SpriteInventoryObject*>(item))
		return state;
	state->state = InteractionActionState::kGoOn;
	// A chain already cut has no joint left; the answer stays "done".
	if (joint)
		_chain->destroyJoint(joint);
	return state;
}

void Level11Logic::setupHouseDoorButton()
{
	_houseDoor = findNamed<HouseDoor>("HouseDoor");
	auto* button = findNamed<PrismaticButton>("MovePlatformButton");
	// With either one missing nothing is wired, so the lambdas can use the door unchecked. Holding
	// the button sends the door to its lower limit, letting go sends it back up.
	if (!_houseDoor || !button)
		return;
	button->onPushed = [this](PrismaticButton*) { _houseDoor->moveToLowerLimit(); };
	button->onReleased = [this](PrismaticButton*) { _houseDoor->moveToUpperLimit(); };
}

void Level11Logic::setupFlowerGrave()
{
	// The grave is optional: no line when it is missing.
	_floverGrave = dynamic_cast<FloverGrave*>(findNamedObject("FloverGrave"));
	if (_floverGrave)
		_floverGrave->onFlovers = [this]() { onGraveFlowers(); };
}

void Level11Logic::onGraveFlowers()
{
	SteamAchievementsManager::getInstance()->unlock(kLevel11GraveFlowersAchievement);
	// The karma is skipped when there are no statistics; the save below still happens.
	if (GameStatistics* statistics = GameStatistics::getInstance())
		statistics->addKarma("Flowers", 1);
	saveState();
}
