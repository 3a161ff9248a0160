/*
 * Runs level 15 by wiring its named objects together with callbacks and timed act sequences.
 * Deaths drive the level: when a headless or the hero dies, the handler tests whether the body
 * lies on an altar still waiting for an offering, and if so the altar shows its ghost and the
 * music or the fourth gate may move on. An activated first or third altar drops its guillotine,
 * whose landing opens the matching gate. The altars, _musicConfig and _crossesFilled are the
 * shared state, and load() rebuilds the scene from them. setupLevel() has to run before these
 * handlers have anything to work on, though load() may come earlier.
 */
#include "levels/chapter2/level15/Level15Logic.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "level/creatures/DogLevelSetup.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessEvent.h"
#include "level/creatures/HeadlessSetup.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestHandler.h"
#include "creatures/priest/PriestResurrectHandler.h"
#include "level/creatures/PriestSetup.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/HardcoreHeartsView.h"
#include "engine/actions/ActionInterval.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/CorpseWall.h"
#include "objects/damagers/TentaclePiston.h"
#include "objects/doors/Gate.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/receivers/Altar.h"
#include "objects/receivers/Cross.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/traps/Guillotine.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "content/statistics/GameStatistics.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/particles/PhysicsParticles.h"
#include "app/state/ObjectState.h"

#include <box2d/box2d.h>
#include <json/json.h>

#include <string>

namespace
{
// The two achievements exclude each other: each is unlocked only while the other has not been
// achieved.
constexpr int kLevel15Victim = 18;
constexpr int kLevel15Sacrifice = 19;
constexpr float kLevel15MusicRamp = 2.0f;
// Targets of "boss", "drums", "percussion" and "choir" by music configuration.
constexpr float kLevel15MusicTable[4][4] = {
    {0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
// These are compared with the plain numbers from getState() of Altar and Gate, so they must change
// together with the states there.
constexpr int kLevel15AltarGhost = 0;
constexpr int kLevel15AltarActivated = 2;
constexpr int kLevel15GateOpened = 5;

/// The second row's small heart of the key fades in or out over a second, in a hardcore run.
void level15FadeHeart(HardcoreHeartsView* hearts, int key, bool in)
{
	// A missing hearts view or an unknown heart ends up as null here, so callers need no check of
	// their own.
	skeleton::SkeletonAnimation* heart = hearts ? hearts->getSecondRowHeart(key) : nullptr;
	if (!heart)
		return;
	if (in)
		heart->runAction(engine::FadeIn::create(1.0f));
	else
		heart->runAction(engine::FadeOut::create(1.0f));
}
} // namespace

Level15Logic::Level15Logic(BaseLevelWorld* world) : TwoChapterPlanetLevelLogic(world) {}

Level15Logic::~Level15Logic()
{
	if (_musicSound)
	{
		// The sound leaves the manager before it is deleted, so the manager is not left holding a
		// dead pointer.
		_musicSound->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_musicSound);
		delete _musicSound;
		_musicSound = nullptr;
	}
}

void Level15Logic::setupLevel()
{
	// The order below matters. The music ramps must exist before any handler calls
	// setMusicConfig(), and setupHeadless() must fill _headless before setupPriest() copies it
	// into the list of those to be raised.
	TwoChapterPlanetLevelLogic::setupLevel();
	setupChurchCrows();
	setupSpineLift();
	setupPlayerAppearance();
	setupDogEnemies(*this);
	HeadlessSetup::setupHeadlessEnemies(this);
	HeadlessFastSetup::setupHeadlessFastEnemies(this);
	restoreDefaultControls();
	setupMusic();
	if (_player)
		_player->hooks[Player::onDeathFinished] = [this]() { onPlayerDeathEnd(); };
	setupHeadless();
	setupAltars();
	setupButtonGate();
	setupLeversAndPlatforms();
	setupPistons();
	setupPriest();
	_enterGateEvent = findNamed<EventBody>("EnterGateEvent");
	if (_enterGateEvent)
		_enterGateEvent->enterHook = [this]() { onEnterGate(); };
	setupAct2Props();
}

// ---- music and the saved state ----

void Level15Logic::setupMusic()
{
	// Idle ramps resting at 0. Their existence also tells setMusicConfig() that the set-up has
	// come this far.
	_bossRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_drumsRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_percussionRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_choirRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	if (SoundManager* sounds = SoundManager::getInstance())
		_musicSound = sounds->createSound("LEVEL_10_MUSIC", SoundGroup::Game);
	if (_musicSound)
		_musicSound->start();
	// A continue brought its number back already.
	if (!isContinued())
		_musicConfig = 0;
	// Each layer starts from 0, so even configuration 0 is audible as a change: the choir rises to
	// 1 over the ramp while the other three stay at 0.
	setMusicConfig(_musicConfig);
	runAct(new ConditionAct([this](float dt) { return updateMusic(dt); }));
}

bool Level15Logic::updateMusic(float dt)
{
	// The ramps advance and their values are copied even without a sound, because setMusicConfig()
	// starts the next ramp from these copies.
	_bossRamp->update(dt);
	_drumsRamp->update(dt);
	_percussionRamp->update(dt);
	_choirRamp->update(dt);
	_bossValue = _bossRamp->getValue();
	_drumsValue = _drumsRamp->getValue();
	_percussionValue = _percussionRamp->getValue();
	_choirValue = _choirRamp->getValue();
	if (_musicSound)
	{
		_musicSound->setParameterValue("boss", _bossValue);
		_musicSound->setParameterValue("drums", _drumsValue);
		_musicSound->setParameterValue("percussion", _percussionValue);
		_musicSound->setParameterValue("choir", _choirValue);
	}
	// The condition is never reported as met, since the music has to be fed for as long as the
	// level runs.
	return false;
}

void Level15Logic::setMusicConfig(int config)
{
	// Loaded before the set-up made the ramps: the set-up starts the music itself.
	if (config < 0 || config > 3 || !_bossRamp)
		return;
	const float* target = kLevel15MusicTable[config];
	// Each ramp starts from the layer's present value, not from the old target, so a change in
	// mid-ramp makes no jump. With drums at 0.5 on the way to 1, a switch to configuration 0 takes
	// them from 0.5 down to 0.
	_bossRamp->start(kLevel15MusicRamp, _bossValue, target[0]);
	_drumsRamp->start(kLevel15MusicRamp, _drumsValue, target[1]);
	_percussionRamp->start(kLevel15MusicRamp, _percussionValue, target[2]);
	_choirRamp->start(kLevel15MusicRamp, _choirValue, target[3]);
}

ObjectState* Level15Logic::save()
{
	Json::Value state(Json::objectValue);
	state["MusicConfig"] = _musicConfig;
	return new ObjectState(state, &getStateKey());
}

bool Level15Logic::load(ObjectState* state)
{
	// A continue loads before the set-up has found the altars, which keep no record: the saved
	// number is all there is to go by then.
	if (!_altar1)
	{
		// A null state, a state that is no object or a number of the wrong type leaves
		// _musicConfig as it was. The value is only stored here; setupMusic() applies it later.
		const Json::Value value = state ? state->getState() : Json::Value();
		if (value.isObject() && value["MusicConfig"].isInt())
			_musicConfig = value["MusicConfig"].asInt();
		return true;
	}
	// The altars, not the saved number, say how far the music has come.
	if (_altar1 && _altar1->getState() == kLevel15AltarActivated)
		_musicConfig = 1;
	// Checked after the first altar so that the further stage wins: with both activated the result
	// is 2. A 3 set by the gate event also falls back to 1 or 2 here, and stays only if neither
	// altar is activated.
	if (_altar4 && _altar4->getState() == kLevel15AltarActivated)
		_musicConfig = 2;
	if (_musicConfig <= 3)
		setMusicConfig(_musicConfig);
	restoreFourthAltar();
	return true;
}

// ---- the headless and the priest ----

void Level15Logic::setupHeadless()
{
	// The names count from 1 and the arrays from 0: index 0 is "Headless1" with
	// "HeadlessResurrectParticles1".
	std::array<PhysicsParticles*, 6> particles{};
	for (size_t i = 0; i < particles.size(); ++i)
		particles[i] = findNamed<PhysicsParticles>("HeadlessResurrectParticles" + std::to_string(i + 1));
	for (size_t i = 0; i < _headless.size(); ++i)
	{
		_headless[i] = findNamed<Headless>("Headless" + std::to_string(i + 1));
		if (!_headless[i])
			continue;
		_headless[i]->hitParticles = particles[i];
		// The altars keep no record: on a continue the dead stay dead, as the offered must.
		_headless[i]->resurrectable = !(isContinued() && _headless[i]->getStateId() == HeadlessStateId::Dead);
	}
	_gate1CameraPoint = findNamed<BaseCameraPoint>("Gate1CameraPoint");
	// Only the headless at index 0 and 2 get a death handler, as they are the ones the first and
	// third altars can accept.
	if (_headless[0])
		_headless[0]->onDeath = [this]() { onHeadless1Killed(); };
	if (_headless[2])
		_headless[2]->onDeath = [this]() { onHeadless3Killed(); };
}

void Level15Logic::setupPriest()
{
	_priest = findNamed<Priest>("Priest");
	_corpseWall = findNamed<CorpseWall>("CorpseWall");
	if (!_priest)
		return;
	PriestSetup::bindPriestEffects(_priest, _world ? _world->getWorldContent() : nullptr);
	_priest->deathCallback = [this](Priest*) {
		if (_corpseWall)
			_corpseWall->setDeathPriest();
	};
	// Both feet share one callback: the camera shakes for 0.2 s, then all camera actions are
	// stopped, which ends the otherwise endless shake.
	auto footstep = [this](Priest*) {
		runAct(new SequenceAct({
		    new SimpleAct([this]() { startEndlessCameraShake(15.0f, 1.2f); }),
		    new DelayAct(0.2f),
		    new SimpleAct([this]() { stopCameraActions(); }),
		}));
	};
	_priest->leftFootstepCallback = footstep;
	_priest->rightFootstepCallback = footstep;
	// Headless not found in the level are left out, so the handler gets no null entries.
	std::vector<Headless*> raised;
	for (Headless* headless : _headless)
		if (headless)
			raised.push_back(headless);
	_priestResurrectHandler = new PriestResurrectHandler(_priest, raised);
	addLogicHandler(_priestResurrectHandler);
	if (_player)
	{
		// The handler is built and registered with the state storage now, but joins the level's
		// logic only in onEnterGate(). _priestHandler is a plain alias that stays usable after
		// ownership moves on.
		_waitingPriestHandler = std::make_unique<PriestHandler>(_priest, _player);
		_priestHandler = _waitingPriestHandler.get();
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(_priestHandler);
	}
}

void Level15Logic::onEnterGate()
{
	if (_enterGateEvent && _enterGateEvent->isActive())
		runAct(new SequenceAct({
		    new SimpleAct([this]() {
			    _musicConfig = 3;
			    setMusicConfig(3);
		    }),
		    new DelayAct(1.0f),
		    new SimpleAct([this]() {
			    // The raising of the dead ends before the priest's own handler starts, so the two
			    // do not drive him together.
			    if (_priestResurrectHandler)
				    removeLogicHandler(_priestResurrectHandler);
			    if (_waitingPriestHandler)
			    {
				    // release() gives up the pointer without deleting it, as the level owns the
				    // handler from here. It also leaves the holder null, so a second pass would
				    // not add the handler again.
				    addLogicHandler(_priestHandler);
				    _waitingPriestHandler.release();
			    }
		    }),
		}));
	// Switched off at once and not at the end of the sequence, so entering again during the
	// one-second delay starts nothing.
	if (_enterGateEvent)
		_enterGateEvent->setActive(false);
}

// ---- the altars, the guillotines and the offerings ----

bool Level15Logic::waiting(const Altar* altar)
{
	// A missing altar, one showing its ghost and an activated one all refuse an offering; any
	// other state accepts it. This keeps one altar from being paid twice.
	return altar && altar->getState() != kLevel15AltarGhost && altar->getState() != kLevel15AltarActivated;
}

bool Level15Logic::liesOn(Altar* altar, b2Body* body)
{
	b2Body* altarBody = altar ? altar->getMainBody() : nullptr;
	if (!altarBody || !body || !altarBody->GetFixtureList() || !body->GetFixtureList())
		return false;
	// This tests the real shapes at their present transforms, not bounding boxes, but only the
	// first fixture in each body's list and its child 0. A change to the fixtures of an altar or a
	// creature can therefore change what counts as lying on it.
	return b2TestOverlap(altarBody->GetFixtureList()->GetShape(), 0, body->GetFixtureList()->GetShape(), 0,
	                     altarBody->GetTransform(), body->GetTransform());
}

void Level15Logic::setupAltars()
{
	struct AltarWiring
	{
		const char* altar;
		const char* guillotine;
		const char* gate;
		Altar** member;
	};
	for (const AltarWiring& wiring : {AltarWiring{"Altar1", "Guillotine1", "Gate1", &_altar1},
	                                  AltarWiring{"Altar3", "Guillotine3", "Gate3", &_altar3}})
	{
		Altar* altar = findNamed<Altar>(wiring.altar);
		*wiring.member = altar;
		auto* guillotine = findNamed<Guillotine>(wiring.guillotine);
		auto* gate = findNamed<Gate>(wiring.gate);
		if (altar)
		{
			// With no saved record, the altar's state has to be brought back by this class; see
			// load() and setupHeadless().
			altar->setStateSaved(false);
			altar->onActivated = [guillotine](Altar*) {
				if (guillotine)
					guillotine->drop();
			};
		}
		// Copied into a plain bool because the callback below outlives the wiring entry.
		const bool first = std::string(wiring.altar) == "Altar1";
		if (guillotine)
			guillotine->onDown = [this, gate, first](Guillotine*) {
				// The first gate's guillotine lights small heart 0, the third's hearts 1 and 2.
				if (first)
					level15FadeHeart(getHardcoreHearts(), 0, true);
				else
				{
					level15FadeHeart(getHardcoreHearts(), 1, true);
					level15FadeHeart(getHardcoreHearts(), 2, true);
				}
				onGuillotineFallen(gate);
			};
		if (gate)
		{
			// The gate keeps no record either, so every set-up begins with it shut, and only the
			// guillotine's landing opens it.
			gate->setClosed();
			gate->setStateSaved(false);
		}
	}
	_altar4 = findNamed<Altar>("Altar4");
	if (_altar4)
	{
		_altar4->setStateSaved(false);
		// The fourth altar has no guillotine. Its gate is opened by the count of crosses in
		// onPlayerDeathEnd().
		_altar4->onActivated = [](Altar*) {};
	}
	_gate4 = findNamed<Gate>("Gate4");
	if (_gate4)
		_gate4->setStateSaved(false);
	for (size_t i = 0; i < _crosses.size(); ++i)
		_crosses[i] = findNamed<Cross>("Cross" + std::to_string(i + 1));
}

void Level15Logic::onGuillotineFallen(Gate* gate)
{
	if (!gate)
		return;
	// With the hero dead or absent the gate opens at once, without the camera. Otherwise the
	// camera point is active for 2 s in all and the gate opens halfway, after the first second.
	if (!_player || _player->isDead())
	{
		gate->open();
		return;
	}
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_gate1CameraPoint)
			    _gate1CameraPoint->setActive(true);
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([gate]() { gate->open(); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() {
		    if (_gate1CameraPoint)
			    _gate1CameraPoint->setActive(false);
	    }),
	}));
}

void Level15Logic::onHeadless1Killed()
{
	Headless* headless = _headless[0];
	// A death away from the altar, or on one already paid, changes nothing, and the headless
	// remains resurrectable.
	if (!headless || !waiting(_altar1) || !liesOn(_altar1, headless->getMainBody()))
		return;
	_altar1->showGhost();
	headless->resurrectable = false;
	_musicConfig = 1;
	setMusicConfig(1);
	_altar1ByHeadless = true;
}

void Level15Logic::onHeadless3Killed()
{
	Headless* headless = _headless[2];
	if (!headless || !waiting(_altar3) || !liesOn(_altar3, headless->getMainBody()))
		return;
	_altar3->showGhost();
	headless->resurrectable = false;
	_altar3ByHeadless = true;
	SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance();
	// Needs both altars to have been paid by headless: this one just now, and the first as
	// remembered in _altar1ByHeadless.
	if (_altar1ByHeadless && !achievements->isAchieved(kLevel15Victim))
		achievements->unlock(kLevel15Sacrifice);
}

void Level15Logic::handOnDeath(float delay)
{
	runAct(new SequenceAct({new DelayAct(delay), new SimpleAct([this]() { onPlayerDeath(); })}));
}

void Level15Logic::onPlayerDeathEnd()
{
	// Undoes the exemption a previous death on the fourth altar may have left. Each death is thus
	// judged afresh, and only that altar's branch turns the loss off again.
	setHeartLossEnabled(true);
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (waiting(_altar1) && liesOn(_altar1, body))
	{
		_altar1->showGhost();
		_musicConfig = 1;
		setMusicConfig(1);
		// The usual death handling is put off for 3.5 s, after the ghost has been started. Each
		// branch must hand on exactly once and return, or the final onPlayerDeath() would run as
		// well.
		handOnDeath(3.5f);
		_altar1ByHeadless = false;
		return;
	}
	if (waiting(_altar3) && liesOn(_altar3, body))
	{
		_altar3->showGhost();
		handOnDeath(3.5f);
		_altar3ByHeadless = false;
		SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance();
		if (!_altar1ByHeadless && !achievements->isAchieved(kLevel15Sacrifice))
			achievements->unlock(kLevel15Victim);
		return;
	}
	if (waiting(_altar4) && liesOn(_altar4, body))
	{
		_altar4->showGhost();
		// An open fourth gate has taken its three offerings: this death only ends as any other.
		if (_gate4 && _gate4->getState() == kLevel15GateOpened)
		{
			handOnDeath(3.0f);
			return;
		}
		// Set before the delayed onPlayerDeath() and left off until the next death ends, so it
		// still holds when the 3 s are over.
		setHeartLossEnabled(false);
		if (_crossesFilled < 3)
		{
			++_crossesFilled;
			// Three deaths here are needed: the count goes 0, 1, 2, 3, and the last step opens the
			// gate and brings in percussion. The cap at 3 covers a further death while the gate
			// has not yet reached its opened state.
			if (_crossesFilled == 3)
			{
				if (_gate4)
					_gate4->open();
				_musicConfig = 2;
				setMusicConfig(2);
			}
		}
		handOnDeath(3.0f);
		return;
	}
	onPlayerDeath();
}

void Level15Logic::restoreFourthAltar()
{
	Cross* first = _crosses[0];
	Cross* second = _crosses[1];
	Cross* third = _crosses[2];
	// All offerings made: crosses, altar and gate are put straight into their final states, with
	// no opening sequence.
	if (_crossesFilled >= 3)
	{
		if (first)
			first->setOne();
		if (second)
			second->setTwo();
		if (third)
			third->setThree();
		if (_altar4)
			_altar4->activate();
		if (_gate4)
			_gate4->setOpened();
		level15FadeHeart(getHardcoreHearts(), 0, false);
		return;
	}
	// The small hearts go out from the highest key down: one offering fades heart 2, two fade
	// heart 1, and the full three fade heart 0 above.
	if (_crossesFilled > 0)
		level15FadeHeart(getHardcoreHearts(), 3 - _crossesFilled, false);
	if (first)
		_crossesFilled >= 1 ? first->setOne() : first->setEmpty();
	if (second)
		_crossesFilled >= 2 ? second->setTwo() : second->setEmpty();
	if (third)
		third->setEmpty();
	// An emptied altar counts as waiting again, so the hero can make the next offering.
	if (_altar4)
		_altar4->setEmpty();
}

// ---- the button gate, the levers and platforms, the pistons ----

void Level15Logic::setupButtonGate()
{
	auto* gate = findNamed<Gate>("Gate2");
	auto* button = findNamed<PrismaticButton>("Gate2Button");
	if (!gate || !button)
		return;
	// The gate is open only while the button is held: releasing it starts the closing.
	button->onPushed = [gate](PrismaticButton*) { gate->open(); };
	button->onReleased = [gate](PrismaticButton*) { gate->close(); };
}

void Level15Logic::onLeverTurnedOn(PlayerPlatform* platform, Lever* lever)
{
	// A platform that is missing or not clear of headless does not move, and the lever is turned
	// back off so that it does not show a move that was refused.
	if (platform && platform->isClearOfHeadless())
		platform->moveToEnd();
	else if (lever)
		lever->turnOff();
}

void Level15Logic::setupLeversAndPlatforms()
{
	auto* lever1 = findNamed<Lever>("Lever1");
	auto* platform1 = findNamed<PlayerPlatform>("Platform1");
	// A continue keeps the levers and platforms where the checkpoint left them.
	const bool fresh = !isContinued();
	if (platform1)
		platform1->reversed = true;
	if (platform1 && fresh)
	{
		// The end-reached handler is run by hand first, so the platform begins its trip to the
		// start as if it had just arrived at the end. Platform2 below is the mirror case.
		platform1->onReachedEnd();
		platform1->moveToStart();
	}
	if (lever1)
	{
		// The lever is set before its callbacks are attached, so this initial position cannot
		// trigger them.
		if (fresh)
			lever1->setOff();
		lever1->onTurnedOn = [this, platform1, lever1]() { onLeverTurnedOn(platform1, lever1); };
		lever1->onTurnedOff = [platform1]() {
			if (platform1)
				platform1->moveToStart();
		};
	}
	auto* lever2 = findNamed<Lever>("Lever2");
	auto* platform2 = findNamed<PlayerPlatform>("Platform2");
	if (lever2 && fresh)
		lever2->setOn();
	if (platform2 && fresh)
	{
		platform2->onReachedStart();
		platform2->moveToEnd();
	}
	if (lever2)
	{
		lever2->onTurnedOn = [this, platform2, lever2]() { onLeverTurnedOn(platform2, lever2); };
		lever2->onTurnedOff = [platform2]() {
			if (platform2)
				platform2->moveToStart();
		};
	}
}

void Level15Logic::setupPistons()
{
	for (const auto& pair : {std::make_pair("TentaclePiston1", "Tentacles1Button"),
	                         std::make_pair("TentaclePiston2", "Tentacles2Button")})
	{
		auto* piston = findNamed<TentaclePiston>(pair.first);
		auto* button = findNamed<PrismaticButton>(pair.second);
		if (!piston || !button || !piston->getJoint())
			continue;
		// While pressed, the piston runs backwards at half speed: a motor speed of 2 becomes -1,
		// and release restores 2. The joint was checked for null above, before these callbacks
		// were attached.
		button->onPushed = [piston](PrismaticButton*) {
			piston->getJoint()->SetMotorSpeed(-0.5f * piston->getMotorSpeed());
		};
		button->onReleased = [piston](PrismaticButton*) { piston->getJoint()->SetMotorSpeed(piston->getMotorSpeed()); };
	}
}

// ---- the end ----

void Level15Logic::addAltarKarma()
{
	GameStatistics* statistics = GameStatistics::getInstance();
	if (!statistics)
		return;
	// An altar paid by a headless gives 1, one paid by the hero -1. The third altar is recorded
	// under the key "Altar2". A headless on the first and the hero on the third give 1 and -1.
	statistics->addKarma("Altar1", _altar1ByHeadless ? 1 : -1);
	statistics->addKarma("Altar2", _altar3ByHeadless ? 1 : -1);
}

void Level15Logic::finishLevel()
{
	// A repeated call must not add the karma twice or start a second closing sequence.
	if (_endStarted)
		return;
	_endStarted = true;
	addAltarKarma();
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_church)
			    _church->ringBells();
	    }),
	    new DialogAct(_dialogLayer, getDialog("HELLO_WORLD")),
	    new SimpleAct([this]() { endLevelEffects(); }),
	}));
}
