/*
 * Runs one level as timed act sequences and hooks on world objects. setupLevel() looks the objects
 * up by name, attaches the hooks and starts the intro; from then on bells, levers, a chain and
 * trigger zones call back into the handlers here. A per-frame act feeds two music parameters from
 * ramps that the zone handlers restart. The end runs from finishLevel() through onChurchDing() to
 * onSpineLiftGrab(), which completes the level. Objects that were not found are mostly tolerated
 * by null checks, so the script goes on without them.
 */
#include "levels/chapter2/level10/Level10Logic.h"

#include "app/helpers/TimeIncreaser.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "levels/tools/EyeLockGates.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "media/soundplaces/BaseSoundPlaceCommand.h"
#include "media/soundplaces/SoundPlace.h"
#include "media/video/VideoScene.h"
#include "objects/breakables/BreakableBarrier.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/CommonDamager.h"
#include "objects/doors/Doors.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/lights/LanternLight.h"
#include "objects/machines/ChestPile.h"
#include "objects/receivers/Bell.h"
#include "objects/receivers/KeyPlace.h"
#include "objects/ruins/BrokenLighthouse.h"
#include "objects/setpieces/Corpse.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/Lever.h"
#include "objects/triggers/EventBody.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/states/PlayerLieHardStateController.h"
#include "view/camera/BaseCameraPoint.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/movement/BodyMovementController.h"

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;
constexpr int kFacingLeft = 1;
constexpr float kMusicRampTime = 2.0f;

// Accepts null, so a missing effect is skipped without a check at each call.
void restart(ParticlesBody* particles)
{
	if (particles)
		particles->resetSystem();
}

void setCameraPoint(BaseCameraPoint* point, bool active)
{
	if (point)
		point->setActive(active);
}
} // namespace

Level10Logic::Level10Logic(BaseLevelWorld* world) : TwoChapterPlanetLevelLogic(world) {}

Level10Logic::~Level10Logic()
{
	// The logic owns this sound. It is stopped and taken out of the manager before the delete, so
	// the manager is not left with a pointer to freed memory.
	if (_music)
	{
		_music->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_music);
		delete _music;
		_music = nullptr;
	}
}

void Level10Logic::setupLevel()
{
	TwoChapterPlanetLevelLogic::setupLevel();
	setupChurchCrows();
	setupPlayerAppearance();
	if (_player)
	{
		// The intro replays appearing parts 0 to 2 and the lift ride disappearing parts 0 to 2, so
		// both sources are given to the player before runIntro().
		_player->appearing = findNamed<WorldObject>("PlayerAppearing");
		if (_player->appearing)
			_player->initAppearing();
		_player->setDisappearing(findNamed<WorldObject>("PlayerDisappearing"));
	}
	if (SoundManager* sounds = SoundManager::getInstance())
		_music = sounds->createSound("LEVEL_10_MUSIC", SoundGroup::Game);
	// Both ramps have to exist before the driver act starts, because driveMusic() uses them
	// without a null check.
	_choirRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_drumsRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	// The driver never finishes: it runs for the level's whole life.
	runAct(new ConditionAct([this](float dt) { return driveMusic(dt); }));
	// Mode 0 means the music has not started, 1 that it plays outside the choir zone, 2 that it
	// plays inside it.
	_musicMode = 0;
	restoreDefaultControls();
	setupSpineLiftAndChurch();
	setupBellGates();
	setupCorpseLevers();
	setupChainAndMusicZones();
	setupLighthouse();
	// Comes last: the intro takes away the controls that restoreDefaultControls() gave and uses
	// the lighthouse objects found by setupLighthouse().
	runIntro();
}

// ---- music ----

bool Level10Logic::driveMusic(float dt)
{
	_choirRamp->update(dt);
	_drumsRamp->update(dt);
	// The values are kept even without a sound, since rampMusic() starts its next ramp from them.
	_choirValue = _choirRamp->getValue();
	_drumsValue = _drumsRamp->getValue();
	if (_music)
	{
		_music->setParameterValue("choir", _choirValue);
		_music->setParameterValue("drums", _drumsValue);
	}
	return false;
}

// Starts from the current values, not from the old target, so turning back in mid-ramp makes no
// jump. If the choir stands at 0.5 when the zone is left, it goes from 0.5 to 0 over 2 seconds.
void Level10Logic::rampMusic(float target)
{
	_choirRamp->start(kMusicRampTime, _choirValue, target);
	_drumsRamp->start(kMusicRampTime, _drumsValue, target);
}

void Level10Logic::onFirstGateOpened()
{
	if (_music)
		_music->start();
	_musicMode = 1;
	rampMusic(0.0f);
	if (_gateExit)
		_gateExit->open();
	// The way through the gate is safe once it stands open.
	if (_gateGrinder)
		_gateGrinder->setActive(false);
}

void Level10Logic::onChoirEnter()
{
	// Entering counts only in mode 1. Before the first gate opens the zone does nothing, and a
	// second enter without an exit does not restart the ramp.
	if (_musicMode != 1)
		return;
	_musicMode = 2;
	rampMusic(1.0f);
}

void Level10Logic::onChoirExit()
{
	if (_musicMode != 2)
		return;
	_musicMode = 1;
	rampMusic(0.0f);
}

// ---- the church and the lift ----

void Level10Logic::setupSpineLiftAndChurch()
{
	setupSpineLift();
	_churchCameraPoint = findNamed<BaseCameraPoint>("ChurchCameraPoint");
}

void Level10Logic::finishLevel()
{
	// The ending can be triggered again while it runs; the flag lets only the first call start the
	// sequence.
	if (_endStarted)
		return;
	_endStarted = true;
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    setControlMode(0);
		    setCameraPoint(_churchCameraPoint, true);
		    if (_church)
			    restart(_church->getAura());
		    rampShader(static_cast<int>(Shader::Vignette), 1.5f, 4.0f);
		    rampShader(static_cast<int>(Shader::Noise), 6.0f, 4.0f);
		    rampShader(static_cast<int>(Shader::Grayscale), 0.5f, 4.0f);
	    }),
	    new DialogAct(_dialogLayer, getDialog("HELLO_WORLD")),
	    new SimpleAct([this]() {
		    if (_church)
			    _church->ringBells();
	    }),
	}));
}

void Level10Logic::onChurchDing(int count)
{
	if (_church)
	{
		_church->playSoundOnBody(_church->getMainBody(), "CHURCH_GROUND_HIT", true);
		restart(_church->getParticlesNode());
	}
	if (_player)
		_player->shake(1.0f);
	setCameraPoint(_churchCameraPoint, false);
	// Every ding shakes the player and replays the church's effects, but only count 1 goes on to
	// the lift, and _liftStarted keeps that from happening twice.
	if (count != 1 || _liftStarted)
		return;
	_liftStarted = true;
	if (_church)
		_church->setWait();
	startEndlessCameraShake(12.0f, 2.2f);
	// Delays add up: the lift rises 2 s after this ding, cracks at 4.5 s and breaks out at 6.5 s.
	runAct(new SequenceAct({
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { liftRise(); }),
	    new DelayAct(2.5f),
	    new SimpleAct([this]() { liftCrack(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { liftBreakOut(); }),
	}));
}

// Steps fall at 0, 0.6, 1.6 and 5.1 s after the grab: blur and the first two particle parts, then
// the squash of the player's node to a hundredth of its height, then the white flash, then the
// level's completion. Each step checks the player again, as it runs later than the call that
// queued it.
void Level10Logic::onSpineLiftGrab()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_player)
		    {
			    restart(_player->getDisappearingPart(0));
			    restart(_player->getDisappearingPart(1));
		    }
		    rampShader(static_cast<int>(Shader::Blur), 35.0f, 1.0f);
	    }),
	    new DelayAct(0.6f),
	    new SimpleAct([this]() {
		    if (!_player)
			    return;
		    restart(_player->getDisappearingPart(2));
		    if (engine::Node* node = _player->getMainNode())
			    node->runAction(engine::ScaleTo::create(0.5f, 1.0f, 0.01f));
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() {
		    if (_player)
			    if (ParticlesBody* aura = _player->getDisappearingPart(0))
				    aura->stopSystem();
		    if (_frontLayer)
			    _frontLayer->flashWhiteTo(0.5f, 3.0f, 4.0f, 1.0f, false);
		    stopCameraActions();
	    }),
	    new DelayAct(3.5f),
	    // A dying player is not carried on: the death's own reload wins.
	    new SimpleAct([this]() { completeLevel(); }),
	}));
}

// ---- the bell gates ----

void Level10Logic::setupBellGates()
{
	// Created before anything else here, because setupGatePair() and the first opener both build
	// on it.
	_gates = std::make_unique<EyeLockGates>(this);
	_bell = findNamed<Bell>("Bell");
	_gateExit = findNamed<Gate>("GateExit");
	_gateGrinder = findNamed<CommonDamager>("GateGrinder");
	if (_gateExit)
		_gateExit->close();
	_firstOpener = _gates->createAttackOpener("FirstEyeLock");
	if (_bell)
		_bell->onStruck = EyeLockGates::singleHook(_firstOpener);
	// The first opener reports to onFirstGateOpened() instead of being wired to its gate like the
	// later pairs, since this opening also starts the music and stills the grinder.
	_firstOpener->onOpened = [this]() { onFirstGateOpened(); };

	_secondBell = findNamed<Bell>("SecondBell");
	_secondGate = findNamed<Gate>("SecondGate");
	setupGatePair("SecondEyeLock", "SecondEyeLockStrong", _secondBell, _secondGate);
	_thirdBell = findNamed<Bell>("ThirdBell");
	_thirdGate = findNamed<Gate>("ThirdGate");
	setupGatePair("ThirdEyeLock", "ThirdEyeLockStrong", _thirdBell, _thirdGate);
	_fourthBell = findNamed<Bell>("FourthBell");
	// The fourth bell waits for the bell item from the chest.
	if (_fourthBell)
		_fourthBell->setBroken();
	_fourthGate = findNamed<Gate>("FourthGate");
	setupGatePair("FourthEyeLock", "FourthEyeLockStrong", _fourthBell, _fourthGate);
}

// Gives one bell two eye locks: pairHook() passes its strikes to the weak and the strong opener,
// and wireGatePair() ties both to the gate. The openers are created even when the bell or gate is
// missing.
void Level10Logic::setupGatePair(const std::string& weakRow, const std::string& strongRow, Bell* bell, Gate* gate)
{
	if (gate)
		gate->close();
	AttackEyeLockGateOpener* weak = _gates->createAttackOpener(weakRow);
	AttackEyeLockGateOpener* strong = _gates->createAttackOpener(strongRow);
	if (bell)
		bell->onStruck = EyeLockGates::pairHook(weak, strong);
	if (gate)
		EyeLockGates::wireGatePair(weak, strong, gate);
}

// ---- the corpse levers ----

void Level10Logic::setupCorpseLevers()
{
	// Object names count from 1 and the arrays from 0, so index 0 is "Corpse1" with skin 1. The
	// first corpse starts hanging, matching the first lever, which starts on.
	for (int i = 0; i < 4; ++i)
	{
		const std::string number = std::to_string(i + 1);
		_corpses[i] = findNamed<Corpse>("Corpse" + number);
		if (Corpse* corpse = _corpses[i])
		{
			if (i == 0)
				corpse->hang();
			else
				corpse->setWait();
			corpse->skinNumber = i + 1;
			corpse->setSkin(i + 1);
		}
	}
	for (int i = 0; i < 4; ++i)
	{
		Lever* lever = findNamed<Lever>("CorpseLever" + std::to_string(i + 1));
		_corpseLevers[i] = lever;
		if (!lever)
			continue;
		// The starting position is set before the hooks are attached, so it cannot reach
		// onLeverTurnedOn() while the sequences are still null.
		if (i == 0)
			lever->setOn();
		else
			lever->setOff();
		Corpse* corpse = _corpses[i];
		lever->onTurnedOn = [this, lever, corpse]() {
			if (corpse)
				corpse->setHanging();
			onLeverTurnedOn(lever);
		};
		lever->onTurnedOff = [this, lever, corpse]() {
			if (corpse)
				corpse->moveBack();
			onLeverTurnedOff(lever);
		};
	}
	// The door wants levers 1, 2, 3, 4 in that order. Lever 1 already stands on but its hook has
	// not run, so it is entered by hand below, leaving 2, 3, 4 for the player.
	_doorSequence = std::make_unique<SequenceMatcher<Lever*>>(
	    std::vector<Lever*>{_corpseLevers[0], _corpseLevers[1], _corpseLevers[2], _corpseLevers[3]});
	_doorSequence->push(_corpseLevers[0]);
	_door = findNamed<Doors>("Door");
	if (_door)
		_door->close();
	// The chest pile wants only levers 2 and 3. Lever 1 is entered here too because it starts on,
	// and it stays an extra entry until it is turned off.
	_chestPileSequence = std::make_unique<SequenceMatcher<Lever*>>(std::vector<Lever*>{_corpseLevers[1], _corpseLevers[2]});
	_chestPileSequence->push(_corpseLevers[0]);
	_chestPile = findNamed<ChestPile>("ChestPile");
	_keyPlace = findNamed<KeyPlace>("KeyPlace");
	_bellItem = findNamed<InventoryObject>("BellItem");
	if (_keyPlace)
		_keyPlace->onOpened = [this]() {
			// The bell item falls out of the chest for the broken fourth bell.
			if (_bellItem)
				_bellItem->setState(InventoryObjectState::InWorld);
		};
}

void Level10Logic::onLeverTurnedOn(Lever* lever)
{
	// The door follows the levers only in state 0. Once it has left that state, they can be thrown
	// freely for the chest pile.
	if (_door && _door->getState() == 0)
	{
		const SequenceMatchResult result = _doorSequence->push(lever);
		if (result == SequenceMatchResult::Matched)
			_door->open();
		else if (result == SequenceMatchResult::Mismatched)
		{
			// A wrong order resets lever 1 as well, although it began on, so the next attempt
			// starts from 1 and not from 2.
			resetCorpseLevers();
			_doorSequence->clearEntered();
		}
	}
	applyChestPileRule(_chestPileSequence->push(lever));
}

void Level10Logic::onLeverTurnedOff(Lever* lever)
{
	if (_door && _door->getState() == 0)
		_doorSequence->remove(lever);
	_chestPileSequence->remove(lever);
	// Removing an entry can complete the order as well as break it: with 1, 2, 3 entered, turning
	// off 1 leaves 2, 3, which is the pile's target.
	applyChestPileRule(_chestPileSequence->evaluate());
}

void Level10Logic::resetCorpseLevers()
{
	for (Lever* lever : _corpseLevers)
		if (lever)
			lever->turnOff();
}

void Level10Logic::applyChestPileRule(SequenceMatchResult result)
{
	if (!_chestPile)
		return;
	// States 2 and 3 count as already lowered or on the way, 0 and 1 as raised, so repeating the
	// same result does not order the move again. Any result other than a match sends the pile back
	// up.
	const int state = _chestPile->getState();
	if (result == SequenceMatchResult::Matched)
	{
		if (state != 2 && state != 3)
			_chestPile->moveDown();
	}
	else if (state != 0 && state != 1)
		_chestPile->moveToUpperLimit();
}

// ---- the chain, the music zones and the lighthouse ----

void Level10Logic::setupChainAndMusicZones()
{
	_chainHangSoundPlace = findNamed<SoundPlace>("ChainHangSoundPlace");
	if (auto* chain = findNamed<BreakableBarrier>("BarrierChain"))
		chain->onBroken = [this]() { onChainBroken(); };
	_choirMusicEvent = findNamed<EventBody>("ChoirMusicEvent");
	_choirMusicExitEvent = findNamed<EventBody>("ChoirMusicExitEvent");
	if (_choirMusicEvent)
		_choirMusicEvent->enterHook = [this]() { onChoirEnter(); };
	if (_choirMusicExitEvent)
		_choirMusicExitEvent->enterHook = [this]() { onChoirExit(); };
}

void Level10Logic::onChainBroken()
{
	// This return also covers the delayed step below, which uses the sound place without checking
	// it.
	if (!_chainHangSoundPlace)
		return;
	if (BaseSoundPlaceCommand* root = _chainHangSoundPlace->getRootCommand())
		root->start();
	_chainHangSoundPlace->setActive(true);
	runAct(new SequenceAct({
	    new DelayAct(10.0f),
	    new SimpleAct([this]() {
		    if (BaseSoundPlaceCommand* root = _chainHangSoundPlace->getRootCommand())
		    {
			    if (!_chainHangSoundPlace->isActive())
				    root->start();
			    else
				    root->stop();
		    }
		    _chainHangSoundPlace->setActive(false);
	    }),
	}));
}

void Level10Logic::setupLighthouse()
{
	auto* breakParticles = findNamed<PhysicsParticles>("BrokenLighthouseBreak");
	_brokenLighthouse = findNamed<BrokenLighthouse>("BrokenLighthouse");
	if (_brokenLighthouse)
		_brokenLighthouse->emitter = breakParticles;
	_lighthouseLanternLight = findNamed<LanternLight>("LighthouseLanternLight");
	_lighthouseLightCameraPoint = findNamed<BaseCameraPoint>("LighthouseLightCameraPoint");
}

void Level10Logic::runIntro()
{
	// Read now and captured by value, because the step that uses it runs after this function has
	// returned. Without a world it falls back to 3.
	const float defaultBlur = _world ? _world->defaultBlur : 3.0f;
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    setControlMode(0);
		    if (_player)
		    {
			    if (BodyMovementController* movement = _player->getMovementController())
				    movement->facing = kFacingLeft;
			    _player->setState(new PlayerLieHardStateController(true));
			    if (engine::Node* node = _player->getMainNode())
				    node->setOpacity(0);
		    }
		    // Vignette, noise and grayscale take the values finishLevel() ramps to, and blur the
		    // one onSpineLiftGrab() ramps to, so the level opens with the look it ends with.
		    setShader(static_cast<int>(Shader::Blur), 35.0f);
		    setShader(static_cast<int>(Shader::Vignette), 1.5f);
		    setShader(static_cast<int>(Shader::Noise), 6.0f);
		    setShader(static_cast<int>(Shader::Grayscale), 0.5f);
		    if (_frontLayer)
			    _frontLayer->flashWhiteTo(0.05f, 4.0f, 0.5f, 0.7f, false);
		    if (_brokenLighthouse)
			    _brokenLighthouse->light();
		    setCameraPoint(_lighthouseLightCameraPoint, true);
	    }),
	    new DelayAct(4.7f),
	    new SimpleAct([this]() {
		    if (_frontLayer)
			    _frontLayer->flashWhite(1.0f);
		    if (_brokenLighthouse)
			    _brokenLighthouse->breakLight();
		    if (_player)
			    restart(_player->getAppearingPart(0));
	    }),
	    new DelayAct(1.5f),
	    new SimpleAct([this, defaultBlur]() {
		    setCameraPoint(_lighthouseLightCameraPoint, false);
		    if (_lighthouseLanternLight)
			    _lighthouseLanternLight->stop();
		    // These ramps start at 6.2 s and last 3.5 s, so the picture is still clearing for a
		    // moment after control returns at 9.3 s.
		    rampShader(static_cast<int>(Shader::Blur), defaultBlur, 3.5f);
		    rampShader(static_cast<int>(Shader::Vignette), 0.05f, 3.5f);
		    rampShader(static_cast<int>(Shader::Noise), 12.0f, 3.5f);
		    rampShader(static_cast<int>(Shader::Grayscale), 0.0f, 3.5f);
		    if (_player)
		    {
			    restart(_player->getAppearingPart(1));
			    if (BaseSound* exit = _player->getNamedSound("LIGHT_EXIT"))
				    exit->start();
		    }
	    }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() {
		    if (!_player)
			    return;
		    restart(_player->getAppearingPart(2));
		    // Brings back the node whose opacity the first step set to 0. The 1.6 s delay that
		    // follows outlasts this 1.5 s fade, so the player is fully visible before control
		    // returns.
		    if (engine::Node* node = _player->getMainNode())
			    node->runAction(engine::FadeIn::create(1.5f));
	    }),
	    new DelayAct(1.6f),
	    new SimpleAct([this]() {
		    // Ends the control lock set in the first step; the intro saves only here, once it is
		    // over.
		    setControlMode(1);
		    saveState();
	    }),
	}));
}
