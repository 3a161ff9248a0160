/*
 * Runs a level from set-up to leaving: finds the player, camera points, checkpoints, candles and
 * sound places in the world content, wires them up, then handles script acts, pause, deaths and
 * exits. Running behaviour is kept as logic handlers: addLogicHandler starts one and takes it
 * over, and removal stops it without deleting it. Set-up steps lean on earlier ones: the dialog
 * layer and the camera take the player from setupPlayer, sound places take the node from
 * placeCamera, and things to be saved need the state storage first. A death leads from the
 * player's hooks to a deferred checkpoint reload, or to game over.
 */
#include "level/logic/BaseLevelLogic.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/helpers/TimeIncreaser.h"
#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/state/GameSettings.h"
#include "world/objects/PhysicsStateRecords.h"
#include "app/state/ObjectState.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "input/ControllerKeyEvent.h"
#include "level/controls/DefaultControllerListener.h"
#include "input/ControllersManager.h"
#include "input/MouseManager.h"
#include "level/acts/BaseAct.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelPauseScreen.h"
#include "objects/receivers/CandleLightTarget.h"
#include "level/scenes/LevelsInfo.h"
#include "level/scenes/SceneNavigation.h"
#include "level/world/EffectsLayer.h"
#include "level/world/HardcoreHeartsView.h"
#include "content/statistics/GameStatistics.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/lights/LensFlareEffecHelper.h"
#include "view/lights/LensFlareOverlapObject.h"
#include "view/lights/LightSource.h"
#include "view/particles/PhysicsParticles.h"
#include "level/scenes/LevelInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/music/MusicFadersManager.h"
#include "media/sound/BaseSound.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldSoundHelper.h"
#include "objects/cowardly/CowardlyStimulusObjectManager.h"
#include "media/soundplaces/SoundPlace.h"
#include "media/vibration/ControllerVibration.h"
#include "media/vibration/VibrationHelper.h"
#include "media/video/VideoScene.h"
#include "objects/triggers/CheckPoint.h"
#include "platform/steam/StoreClient.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "level/dialogs/DialogLayer.h"
#include "view/camera/BaseCameraHandler.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/PlayerCameraHandler.h"
#include "view/camera/WorldCamera.h"
#include "view/viewpoints/PlayerViewPoint.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/entities/LogicHandler.h"
#include "world/entities/ProcessingObjectsManager.h"
#include "level/handlers/PlayerViewPointsHandler.h"
#include "level/handlers/SoundPlacesHandler.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/physics/PhysicsHandler.h"
#include "world/properties/WorldObjectProperties.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace
{
constexpr int kKeyEscape = 18;
constexpr int kKeyPadStart = 48;
constexpr int kKeyF2 = 23;
constexpr int kKeyF7 = 28;
constexpr int kKeyF6 = 27;
constexpr int kKeyF8 = 29;
constexpr int kKeyF11 = 31;
constexpr int kKeyPressed = 1;

// The scale sits on the Director's scheduler, not on the level, so it outlasts the level unless
// someone puts it back to 1.
void setTimeScale(float scale)
{
	engine::Director::getInstance()->getScheduler()->setTimeScale(scale);
}

float getTimeScale()
{
	return engine::Director::getInstance()->getScheduler()->getTimeScale();
}

// The bus gets the music setting, in percent, times a factor for fades: a setting of 80 with a
// factor of 0.5 gives 0.8 * 0.5 = 0.4. Without a sound engine nothing happens.
void setMusicBusFromSettings(float factor)
{
	SoundManager* sounds = SoundManager::getInstance();
	GameSoundEngine* engine = sounds ? sounds->getEngine() : nullptr;
	if (!engine)
		return;
	const float volume = static_cast<float>(GameSettings::getInstance()->getMusicVolume()) / 100.0f;
	engine->setBusVolume("MusicBus", volume * factor);
}
} // namespace

// The ramp values given here are placeholders; runSlowMotion restarts both ramps with its own
// times and ends before they are stepped.
BaseLevelLogic::BaseLevelLogic(BaseLevelWorld* world)
	: _world(world), _timeScaleRamp(std::make_unique<TimeIncreaser>(0.0f, 1.0f, 1.0f)),
	  _slowmoParamRamp(std::make_unique<TimeIncreaser>(0.0f, 1.0f, 1.0f))
{
	GameSettings::getInstance();
	// Factor 1 puts the bus at the plain setting, whatever volume it was left at before this
	// level.
	setMusicBusFromSettings(1.0f);
}

BaseLevelLogic::~BaseLevelLogic()
{
	// Records are still held here if the level goes away between loadCheckpointAtSetup and the end
	// of buildLevel.
	dropSetupRecords();
	// A slow motion or a pause never outlives its level.
	setTimeScale(1.0f);
	// A level torn down without stopping must not leave its keys calling into freed memory.
	if (_keyCallbackAdded)
		if (ControllersManager* controllers = ControllersManager::getInstance())
			controllers->removeKeyCallback(_keyCallbackId);
	// The layer may outlive the level in the scene graph: it must not call back into the acts.
	if (_dialogLayer)
	{
		// The queue is cleared while the layer still has its player, since clearing it also frees
		// the player's jump.
		_dialogLayer->clearQueue();
		_dialogLayer->setPlayer(nullptr);
		_dialogLayer->setWorld(nullptr);
		_dialogLayer->release();
	}
	_dialogLayer = nullptr;
	_runningHandlers.clear();
	_cameraHandler = nullptr;
	// The plain camera handler is the level's even when no script ever switched to it.
	if (_baseCameraHandler &&
	    std::find(_ownedHandlers.begin(), _ownedHandlers.end(), _baseCameraHandler) == _ownedHandlers.end())
		delete _baseCameraHandler;
	_baseCameraHandler = nullptr;
	// The list is swapped into a local one before deleting, so a handler whose destructor reached
	// disownLogicHandler would find an empty member instead of changing the list being walked.
	std::vector<LogicHandler*> owned;
	owned.swap(_ownedHandlers);
	for (LogicHandler* handler : owned)
		delete handler;
	// This comes while the world camera that placeCamera registered with the entity manager is
	// still alive; the camera goes further down.
	EntityManager::destroyInstance();
	// The listener may be the default one, which is freed below, so it has to leave both managers
	// before that.
	if (_controllerListener)
	{
		if (ControllersManager* controllers = ControllersManager::getInstance())
		{
			controllers->removeListener(_controllerListener);
			if (MouseManager* mouse = controllers->getMouseManager())
				mouse->removeListener(_controllerListener);
		}
		_controllerListener = nullptr;
	}
	_worldCamera.reset();
	if (_cameraNode)
		_cameraNode->release();
	_cameraNode = nullptr;
	_physicsStepper.reset();
	// The storage goes before the default listener, because createDefaultControllerListener may
	// have given it a raw pointer to that listener.
	_stateStorage.reset();
	_defaultControllerListener.reset();
	if (_videoScene)
		_videoScene->release();
	_videoScene = nullptr;
	if (_frontLayer)
	{
		// The HUD may outlive the world's own parts (it goes with the world's children, or
		// with a pending autorelease): it must not reach back into the world then.
		_frontLayer->setWorld(nullptr);
		_frontLayer->release();
	}
	_frontLayer = nullptr;
	_timeScaleRamp.reset();
	_slowmoParamRamp.reset();
	clearBodyAndJointNameMaps();
}

// Without level info the answer is the _noStateKey member rather than a temporary, so the returned
// reference has something lasting to point at.
const std::string& BaseLevelLogic::getStateKey()
{
	return _levelInfo ? _levelInfo->getSaveName() : _noStateKey;
}

void BaseLevelLogic::onEnterTransitionDidFinish()
{
	engine::Node::onEnterTransitionDidFinish();
	// From here on pause() is no longer refused because of the transition;
	// onExitTransitionDidStart closes that door again.
	_inTransition = false;
}

void BaseLevelLogic::onExitTransitionDidStart()
{
	engine::Node::onExitTransitionDidStart();
	_inTransition = true;
}

// Ownership is taken once however often a handler comes back, as camera handlers do, so the
// destructor deletes it once. The running list has no such check: a handler must be removed before
// it is added again, or it is stepped twice per pass. It is listed before start(), so a handler
// that removes itself there is found.
void BaseLevelLogic::addLogicHandler(LogicHandler* handler)
{
	if (!handler)
		return;
	_runningHandlers.push_back(handler);
	handler->start();
	if (std::find(_ownedHandlers.begin(), _ownedHandlers.end(), handler) == _ownedHandlers.end())
		_ownedHandlers.push_back(handler);
}

// The handler stays in _ownedHandlers and lives until the level ends, so it may be removed from
// inside its own update. It leaves the list before stop(), so a second removal made from there
// finds nothing and does not stop it again. One that is not running is ignored.
void BaseLevelLogic::removeLogicHandler(LogicHandler* handler)
{
	auto found = std::find(_runningHandlers.begin(), _runningHandlers.end(), handler);
	if (found == _runningHandlers.end())
		return;
	_runningHandlers.erase(found);
	handler->stop();
}

// After this the caller has to delete the handler. The running list is left as it is, so a running
// handler needs removeLogicHandler as well.
void BaseLevelLogic::disownLogicHandler(LogicHandler* handler)
{
	auto found = std::find(_ownedHandlers.begin(), _ownedHandlers.end(), handler);
	if (found != _ownedHandlers.end())
		_ownedHandlers.erase(found);
}

// A handler appended while the pass is under way gets its first update in that same pass.
void BaseLevelLogic::updateLogicHandlers(float dt)
{
	// Handlers come and go during the pass: walk by position, reading the length each time.
	for (size_t i = 0; i < _runningHandlers.size(); ++i)
		_runningHandlers[i]->update(dt);
}

// The callback is set and the act listed before begin(), because an act may finish inside begin();
// otherwise it would stay in the running list after its end. Finishing takes the act off that list
// but does not delete it, so the callback can return into a live act. A null act is ignored.
void BaseLevelLogic::runAct(BaseAct* act)
{
	if (!act)
		return;
	act->onFinished = [this, act]() { removeLogicHandler(act); };
	addLogicHandler(act);
	act->begin();
}

void BaseLevelLogic::createDialogLayer()
{
	if (_dialogLayer || !_world)
		return;
	_dialogLayer = new DialogLayer();
	// The layer gets the player known at this moment, so setupPlayer has to come first.
	_dialogLayer->setPlayer(_player);
	// Its view hands the creation reference to the autorelease pool: keep one of our own.
	_dialogLayer->retain();
	// On failure the level's own reference is given back and the pointer becomes null again, which
	// closeDialog and the destructor check for.
	if (!_dialogLayer->addToWorld(_world))
	{
		_dialogLayer->release();
		_dialogLayer = nullptr;
	}
}

DialogResource* BaseLevelLogic::getDialog(const std::string& dialogId) const
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	return content ? content->findDialog(dialogId, getMissOwner()) : nullptr;
}

// typeid on *this gives the run-time class, so a missing object or dialog is put down to the
// derived level and not to this base.
std::string BaseLevelLogic::getMissOwner() const
{
	return ContentMiss::ownerName(typeid(*this));
}

WorldObject* BaseLevelLogic::findNamedObject(const std::string& name) const
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	return content ? content->findObjectByName(name, getMissOwner()) : nullptr;
}

PhysicsParticles* BaseLevelLogic::findNamedParticles(const std::string& name) const
{
	return PhysicsParticles::findNamed(_world ? _world->getWorldContent() : nullptr, name, getMissOwner());
}

// Stops the player, takes control away, shows the dialog, then gives control back. The dialog is
// looked up now, while the sequence is built, not when its turn comes. The after call runs once
// control is back, so it may take it away again or start another sequence.
void BaseLevelLogic::runDialogSequence(const std::string& dialogId, std::function<void()> after)
{
	auto* sequence = new SequenceAct({
		new SimpleAct([this]() {
			if (_player)
			{
				// The stop commands go out before control is taken away: with the listener's
				// commands off, letting go of a key would no longer stop the player, who would
				// walk on through the dialog.
				_player->sendCommand(PlayerCommandId::StopMoveLeft, nullptr);
				_player->sendCommand(PlayerCommandId::StopMoveRight, nullptr);
			}
			setPlayerControlEnabled(false);
		}),
		new DialogAct(_dialogLayer, getDialog(dialogId)),
		new SimpleAct([this, after]() {
			setPlayerControlEnabled(true);
			if (after)
				after();
		}),
	});
	runAct(sequence);
}

void BaseLevelLogic::setPlayerControlEnabled(bool enabled)
{
	_playerControlEnabled = enabled;
	// Only the commands stop: the listener keeps following the keys, so a key let go during a
	// dialog is seen as released when control comes back and the player does not walk on.
	if (_defaultControllerListener)
		_defaultControllerListener->mode = enabled ? 1 : 0;
}

void BaseLevelLogic::closeDialog()
{
	if (_dialogLayer)
		_dialogLayer->closeDialog();
}

// One listener at a time drives the level: the old one leaves the controllers and the mouse before
// the new one joins them. Null leaves the level without a listener, as stopLevel needs. Ownership
// does not change, so a listener passed in must live until it is replaced.
void BaseLevelLogic::setControllerListener(ControllerKeyEventListener* listener)
{
	ControllersManager* controllers = ControllersManager::getInstance();
	MouseManager* mouse = controllers ? controllers->getMouseManager() : nullptr;
	if (_controllerListener && controllers)
	{
		controllers->removeListener(_controllerListener);
		if (mouse)
			mouse->removeListener(_controllerListener);
	}
	// Being off the managers is not enough for the level's own default listener, which is also
	// detached; other listeners are left to whoever made them.
	if (_controllerListener && _controllerListener == _defaultControllerListener.get())
		_defaultControllerListener->detach();
	if (listener && controllers)
	{
		controllers->addListener(listener);
		if (mouse)
			mouse->addListener(listener);
	}
	_controllerListener = listener;
}

// This makes the listener but does not connect it; setControllerListener does that. It joins the
// saved objects if the storage exists by now, so createStateStorage has to come before.
void BaseLevelLogic::createDefaultControllerListener()
{
	if (_defaultControllerListener)
		return;
	_defaultControllerListener = std::make_unique<DefaultControllerListener>(this);
	_defaultControllerListener->mode = 1;
	if (_stateStorage)
		_stateStorage->addObject(_defaultControllerListener.get());
}

// The old handler is stopped but stays owned, so a later switch back to it finds a live object.
// Passing the current handler again stops and restarts it. Null leaves no camera handler running.
void BaseLevelLogic::setCameraHandler(LogicHandler* handler)
{
	if (_cameraHandler)
		removeLogicHandler(_cameraHandler);
	if (handler)
		addLogicHandler(handler);
	_cameraHandler = handler;
}

// Fills the storage with the content objects that can be saved and want to be; later calls keep
// the first storage. Objects added afterwards, such as the default listener or the lens flares,
// come behind these, and the count taken in loadCheckpointAtSetup relies on that order.
void BaseLevelLogic::createStateStorage()
{
	if (_stateStorage)
		return;
	_stateStorage = std::make_unique<StateFileStorage>(this);
	_stateStorage->setExtension(levelStateFileExtension);
	// Only a level with a player has checkpoints; the menu planet saves its own look.
	_stateStorage->savedHook = [this]() {
		if (_player)
			PlayReport::get().noteCheckpoint(_savingCheckpoint.empty() ? std::string("scripted") : _savingCheckpoint);
	};
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (content)
	{
		for (WorldObject* object : content->getObjectsCopy())
		{
			auto* stateble = dynamic_cast<IStateble*>(object);
			if (!stateble || !stateble->isStateSaved())
				continue;
			_stateStorage->addObject(stateble);
			buildBodyAndJointNameMaps(object);
		}
	}
	_storageReady = true;
}

// savedHook takes no argument, so the id reaches it through _savingCheckpoint. The member is
// cleared afterwards so that a later save made straight on the storage is noted as "scripted" and
// not under this id.
void BaseLevelLogic::saveCheckpointAs(const std::string& id)
{
	if (!_stateStorage)
		return;
	_savingCheckpoint = id;
	_stateStorage->save();
	_savingCheckpoint.clear();
}

bool BaseLevelLogic::hasCheckpointSave()
{
	return _stateStorage && _stateStorage->fileExists();
}

// Applies the saved states to the objects registered so far and keeps the records for those that
// set-up will add. With 40 objects registered now and 3 more added in setupLevel, buildLevel
// passes 40 and so brings the last 3 up to date. Returns false, with no records held, when there
// is no save.
bool BaseLevelLogic::loadCheckpointAtSetup()
{
	dropSetupRecords();
	if (!hasCheckpointSave())
		return false;
	_setupRecords = _stateStorage->readStates(_stateStorage->getFilePath());
	_stateStorage->applyStates(_setupRecords);
	_registeredAtLoad = _stateStorage->getObjectCount();
	_continued = true;
	return true;
}

// The second pass covers objects that joined the storage during setupLevel and so missed the
// first. Starting at _registeredAtLoad keeps it from undoing what set-up did to the earlier ones.
void BaseLevelLogic::buildLevel()
{
	setupLevel();
	// The records read at the load, not the file again: a set-up may already have saved over it.
	if (_stateStorage && !_setupRecords.empty())
		_stateStorage->applyStates(_setupRecords, _registeredAtLoad);
	dropSetupRecords();
}

// The records are owned here through raw pointers. Clearing the map after the deletes makes
// repeated calls harmless, as when the destructor runs after buildLevel.
void BaseLevelLogic::dropSetupRecords()
{
	for (auto& entry : _setupRecords)
		delete entry.second;
	_setupRecords.clear();
}

void BaseLevelLogic::setupPlayer()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	// A missing object and one of another class both end as null, and the level goes on without a
	// player; the other steps check for that.
	_player = dynamic_cast<Player*>(content->findObjectByName("Player", getMissOwner()));
	if (!_player)
		return;
	_player->setWorld(_world);
	_player->hooks[0] = [this]() { onPlayerDeath(); };
	// onPlayerDeath reads the hearts that onDeadlyDamage takes away, so for the last heart to end
	// the game this hook has to fire before hook 0.
	_player->hooks[19] = [this]() { onDeadlyDamage(); };
	// The emitters the player fires; a level without one of them leaves it null (and says so).
	auto emitter = [this](const char* name) { return findNamedParticles(name); };
	_player->blood = emitter("PlayerBlood");
	_player->parts = emitter("PlayerParts");
	_player->knifeGroundHit = emitter("PlayerKnifeGroundHit");
	_player->knifeWeakGroundHit = emitter("PlayerKnifeWeakGroundHit");
	_player->knifeScratchLeft = emitter("PlayerKnifeWeakGroundScratchLeft");
	_player->knifeScratchRight = emitter("PlayerKnifeWeakGroundScratchRight");
	_player->screamFall = emitter("PlayerScreamFall");
}

void BaseLevelLogic::setupPlayerAppearance()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content || !_player)
		return;
	// Every level opens and closes on the player's light; one without these skips those steps.
	_player->appearing = content->findObjectByName("PlayerAppearing", getMissOwner());
	if (_player->appearing)
		_player->initAppearing();
	// Unlike the appearing object, this one is handed over even when it is null.
	_player->setDisappearing(content->findObjectByName("PlayerDisappearing", getMissOwner()));
}

void BaseLevelLogic::registerLevelKeys()
{
	ControllersManager* controllers = ControllersManager::getInstance();
	if (!controllers)
		return;
	// The callback captures this level, so it has to be removed before the level is freed.
	// stopLevel does so, and the destructor does when _keyCallbackAdded is still set.
	_keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onLevelKey(event); });
	_keyCallbackAdded = true;
}

// Acts on the press alone, so a release does not trigger a key twice. Escape and the pad's start
// key pause in normal play; the keys after the debug check need debug mode. Every path returns
// false, also for a key handled here.
bool BaseLevelLogic::onLevelKey(ControllerKeyEvent* event)
{
	if (!event || event->getKeyState() != kKeyPressed)
		return false;
	const int key = event->getKeyCode();
	if (key == kKeyEscape || key == kKeyPadStart)
	{
		pause();
		return false;
	}
	if (!GameSettings::getInstance()->isDebugMode())
		return false;
	if (key == kKeyF6)
		loadCheckpoint();
	else if (key == kKeyF7 && _stateStorage)
		saveCheckpointAs("debug");
	else if (key == kKeyF11 && _player)
	{
		// Hurt the player through the ordinary damage path, after the next physics step.
		auto* info = new DamageInfo();
		info->damage = 1.0f;
		EntityManager::getInstance()->getQueueManager()->push(new DamageQueueMessage(_player, _player, info));
	}
	else if (key == kKeyF2 && _player)
		_player->toggleBlink();
	else if (key == kKeyF8)
	{
		if (SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance())
			achievements->clearAll();
		// The false argument limits the reset to the stats; the achievements were cleared just
		// above.
		steam::StoreClient* store = steam::StoreClient::getCurrent();
		if (steam::UserStats* stats = store ? store->userStats() : nullptr)
			stats->ResetAllStats(false);
	}
	return false;
}

void BaseLevelLogic::pause()
{
	if (_inTransition || !_pauseAllowed || _paused || _pauseScene)
		return;
	// Set before the pause screen is built, so that a second call arriving meanwhile is refused.
	_paused = true;
	// A slow motion may be under way: at a scale of 0.3 the pause screen would crawl too, so the
	// scale goes to 1 and resumeFromPause puts 0.3 back.
	_savedTimeScale = getTimeScale();
	setTimeScale(1.0f);
	ControllerVibration::stopAllRegistered();
	engine::Node* content = _world ? _world->getLayer("ContentParentParent") : nullptr;
	engine::Node* hud = _world ? _world->getLayer("HUD") : nullptr;
	engine::Node* pauseScene = LevelPauseScreen::show(this, content, hud);
	if (!pauseScene)
	{
		// The level goes on as if the key had not been pressed.
		setTimeScale(_savedTimeScale);
		ControllerVibration::resumeAllRegistered();
		_paused = false;
		return;
	}
	_pauseScene = pauseScene;
}

// Unlike resumeFromPause, this leaves the time scale at the 1 that pause() set, and does not touch
// the music bus.
void BaseLevelLogic::leaveFromPause()
{
	_pauseScene = nullptr;
	_paused = false;
}

void BaseLevelLogic::resumeFromPause()
{
	setTimeScale(_savedTimeScale);
	// The volume setting is read again, so a change made during the pause is heard at once, while
	// the faders' current factor is kept.
	if (_musicFaders)
		setMusicBusFromSettings(_musicFaders->getMusicFactor());
	_pauseScene = nullptr;
	_paused = false;
}

// Cuts the level off from time scaling, sounds, vibration, keys and listeners, and ends its
// per-frame update. The node's actions are not stopped, which lets exitToMenu and restartLevel
// call runDeferred after it. The callback flag is cleared so the destructor does not remove the
// key callback again.
void BaseLevelLogic::stopLevel()
{
	closeDialog();
	setTimeScale(1.0f);
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->stopGameSounds();
	ControllerVibration::stopAllForLevelEnd();
	ControllersManager* controllers = ControllersManager::getInstance();
	if (controllers)
	{
		controllers->stopVibration();
		controllers->removeKeyCallback(_keyCallbackId);
		controllers->removeAllKeyCallbacks();
		_keyCallbackAdded = false;
	}
	setControllerListener(nullptr);
	unscheduleUpdate();
}

// Runs the call from an action 0.01 s later, so the key callback or player hook that asked for it
// has returned before a scene changes or states are reloaded.
void BaseLevelLogic::runDeferred(const std::function<void()>& call)
{
	runAction(engine::Sequence::create(engine::DelayTime::create(0.01f), engine::CallFunc::create(call), nullptr));
}

void BaseLevelLogic::exitToMenu()
{
	closeDialog();
	stopLevel();
	// The lambda captures nothing from the level, because the scene change it starts may be the
	// end of this level.
	runDeferred([]() { SceneNavigation::goToMainMenu(); });
}

// False means that the level was not stopped and no result was recorded; the caller must not count
// on the next level coming.
bool BaseLevelLogic::completeLevel()
{
	if (_frontLayer)
		_frontLayer->fadeOutHearts();
	// A death under way ends in a checkpoint reload; finishing the level now would skip it.
	if (_player && _player->getCurrentState() && _player->getStateType() == PlayerStateTypeId::Dead)
	{
		Logger::getInstance()->log("BaseLevelLogic - completeLevel: the player is dying, the level goes on");
		return false;
	}
	// _deathCount rises only while _countDeaths is on, so a death outside that time does not spoil
	// the result.
	if (_levelInfo)
		_levelInfo->setPassedWithoutDeath(_deathCount == 0);
	PlayReport::get().noteFinished();
	stopLevel();
	SceneNavigation::loadNextLevel();
	return true;
}

void BaseLevelLogic::restartLevel()
{
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->stopAll();
	stopLevel();
	runDeferred([]() { SceneNavigation::restartLevel(); });
}

// With a scale of 0.3, time goes from 1 to 0.3 while the music's "slowmo" value goes from 0 to
// 0.7; after the hold both run back. The same step function serves both ways because slowDown and
// speedUp restart the two ramps. A call during a running slow motion is ignored. The music may be
// null, but otherwise has to live until the sequence ends.
void BaseLevelLogic::runSlowMotion(BaseSound* music, float rampIn, float hold, float rampOut, float scale)
{
	if (_slowMotionRunning)
		return;
	auto* slowDown = new SimpleAct([this, rampIn, scale]() {
		_slowMotionRunning = true;
		_timeScaleRamp->start(rampIn, 1.0f, scale);
		_slowmoParamRamp->start(rampIn, 0.0f, 1.0f - scale);
	});
	auto* speedUp = new SimpleAct([this, rampOut, scale]() {
		_timeScaleRamp->start(rampOut, scale, 1.0f);
		_slowmoParamRamp->start(rampOut, 1.0f - scale, 0.0f);
	});
	auto ramps = [this, music](float dt) { return stepSlowMotion(music, dt); };
	runAct(new SequenceAct{slowDown, new ConditionAct(ramps), new DelayAct(hold), speedUp, new ConditionAct(ramps),
	                       new SimpleAct([this]() { _slowMotionRunning = false; })});
}

// The hold begins when the first ramps start, not when they end: with time1 at 2 and hold at 5,
// the full grey lasts about 3 s. The vignette takes 1 s each way whatever the times given.
void BaseLevelLogic::runShaderParamsDip(float time1, float hold, float time2, float grey)
{
	using Parameter = CommonShaderEffectHelper::Parameter;
	// Looked up when each step runs: a world without the effect lets the acts run idle.
	auto helper = [this]() { return _world ? _world->getShaderEffectHelper() : nullptr; };
	auto dip = new SimpleAct([helper, time1, grey]() {
		if (CommonShaderEffectHelper* effect = helper())
		{
			effect->rampTo(Parameter::Vignette, 1.5f, 1.0f);
			effect->rampTo(Parameter::Noise, 6.0f, time1);
			effect->rampTo(Parameter::Grayscale, grey, time1);
		}
	});
	auto back = new SimpleAct([helper, time2]() {
		if (CommonShaderEffectHelper* effect = helper())
		{
			effect->rampTo(Parameter::Vignette, 0.05f, 1.0f);
			effect->rampTo(Parameter::Noise, 12.0f, time2);
			effect->rampTo(Parameter::Grayscale, 0.0f, time2);
		}
	});
	runAct(new SequenceAct{dip, new DelayAct(hold), back});
}

// As in the dip, the hold includes the rise, so it should be longer than timeUp for the blur to
// reach 35 before it turns back.
void BaseLevelLogic::runShaderParamRise(float timeUp, float hold, float timeDown)
{
	using Parameter = CommonShaderEffectHelper::Parameter;
	auto up = new SimpleAct([this, timeUp]() {
		if (CommonShaderEffectHelper* effect = _world ? _world->getShaderEffectHelper() : nullptr)
			effect->rampTo(Parameter::Blur, 35.0f, timeUp);
	});
	auto down = new SimpleAct([this, timeDown]() {
		// The way back leads to the world's own default blur, not to zero. Reading _world is fine
		// here because the effect was found through it.
		if (CommonShaderEffectHelper* effect = _world ? _world->getShaderEffectHelper() : nullptr)
			effect->rampTo(Parameter::Blur, _world->defaultBlur, timeDown);
	});
	runAct(new SequenceAct{up, new DelayAct(hold), down});
}

// The values are applied before the end is tested, so the step that finishes the ramps still sets
// their final scale and parameter. True lets the waiting ConditionAct end.
bool BaseLevelLogic::stepSlowMotion(BaseSound* music, float dt)
{
	_timeScaleRamp->update(dt);
	_slowmoParamRamp->update(dt);
	setTimeScale(_timeScaleRamp->getValue());
	if (music)
		music->setParameterValue("slowmo", _slowmoParamRamp->getValue());
	return _timeScaleRamp->getState() == TimeIncreaser::kFinished &&
	       _slowmoParamRamp->getState() == TimeIncreaser::kFinished;
}

// Makes the camera node, its world camera and both camera handlers, and starts the player's one.
// It needs the player from setupPlayer: without a player body the node keeps its default place,
// and the start view is taken from there.
void BaseLevelLogic::placeCamera()
{
	if (!_world)
		return;
	// Kept by the level too: a world without a main layer would otherwise lose it.
	_cameraNode = engine::Node::create();
	_cameraNode->retain();
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (body)
	{
		// Fifteen metres above the player's head, upright to the player.
		const b2Vec2 position = body->GetWorldPoint(b2Vec2(0.0f, 15.0f));
		_cameraNode->setPosition(metersToPixels(position.x, position.y));
		// Box2D angles are counter-clockwise radians and the node's are clockwise degrees, hence
		// the minus: a body turned by pi/2 gives -90. seedCamera negates it once more and gets
		// +90.
		_cameraNode->setRotation(-body->GetAngle() * 180.0f / static_cast<float>(M_PI));
	}
	// The first frame shows the start view whatever its blend.
	_world->seedCamera(_cameraNode->getPosition(), -_cameraNode->getRotation(), _cameraNode->getScale());
	_world->updateCamera(1.0f);
	_worldCamera = std::make_unique<WorldCamera>(_world);
	EntityManager::getInstance()->add(_worldCamera.get());
	if (engine::Node* mainLayer = _world->getLayer("MAIN_LAYER"))
		mainLayer->addChild(_cameraNode);
	_playerCameraHandler = new PlayerCameraHandler(_worldCamera.get(), _cameraNode, _player);
	_baseCameraHandler = new BaseCameraHandler(_worldCamera.get(), _cameraNode);
	setCameraHandler(_playerCameraHandler);
	if (WorldSoundHelper* sounds = _world->getWorldSoundHelper())
		sounds->setListenerNode(_cameraNode);
	if (VibrationHelper* vibrations = _world->getVibrationHelper())
		vibrations->setListenerNode(_cameraNode);
	setupCameraPoints();
	_worldCamera->setNode(_cameraNode);
	_worldCamera->captureView();
}

// Needs the handler that placeCamera makes, so it is called from there and not earlier.
void BaseLevelLogic::setupCameraPoints()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content || !_playerCameraHandler)
		return;
	for (const char* type : {"RadialCameraPoint", "AreaCameraPoint", "PlayerCameraPoint"})
		for (WorldObject* object : content->findObjectsByType(type))
			if (auto* point = dynamic_cast<BaseCameraPoint*>(object))
				_playerCameraHandler->addCameraPoint(point);
}

// The handler is added even when no points were found or there is no player.
void BaseLevelLogic::setupPlayerViewPoints()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	std::vector<PlayerViewPoint*> points;
	if (content)
		for (const char* type : {"RadialPlayerViewPoint", "AreaPlayerViewPoint"})
			for (WorldObject* object : content->findObjectsByType(type))
				if (auto* point = dynamic_cast<PlayerViewPoint*>(object))
					points.push_back(point);
	// Equal orders keep the order found: radial points before area points.
	std::stable_sort(points.begin(), points.end(),
	                 [](const PlayerViewPoint* a, const PlayerViewPoint* b) { return a->getOrder() < b->getOrder(); });
	_viewPointsHandler = new PlayerViewPointsHandler(points, _player);
	addLogicHandler(_viewPointsHandler);
}

void BaseLevelLogic::setupSoundPlaces()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	std::vector<SoundPlace*> places;
	if (content)
		for (const char* type : {"RadialSoundPlace", "AreaSoundPlace"})
			for (WorldObject* object : content->findObjectsByType(type))
				if (auto* place = dynamic_cast<SoundPlace*>(object))
					places.push_back(place);
	// The camera node is passed as it is now, so placeCamera has to run first for the places to
	// have a listener.
	_soundPlacesHandler = new SoundPlacesHandler(places, _cameraNode, _player);
	addLogicHandler(_soundPlacesHandler);
}

// A level without checkpoints gets no storage from here and returns false. Where there are some,
// this has to come before the steps that add their own objects to the storage, since they skip
// that when it is null.
bool BaseLevelLogic::setupCheckpoints()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content || content->findObjectsByType("CheckPoint").empty())
		return false;
	createStateStorage();
	for (WorldObject* object : content->findObjectsByType("CheckPoint"))
		if (auto* checkpoint = dynamic_cast<CheckPoint*>(object))
			checkpoint->reachedHook = [this](CheckPoint* reached) { saveCheckpointAs(reached->getName()); };
	return true;
}

void BaseLevelLogic::setupCandles()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->findObjectsByType("Candle"))
	{
		auto* candle = dynamic_cast<CandleLightTarget*>(object);
		WorldObjectProperties* properties = object->getMainProperties();
		if (!candle || !properties)
			continue;
		// Candle and light are paired by id: the candle's baseObjectId must be that of a
		// LightSource. A candle without such a light is passed over.
		auto* light =
			dynamic_cast<LightSource*>(content->findObjectByTypeAndId(properties->baseObjectId, "LightSource"));
		if (!light)
			continue;
		candle->setCandleLight(light);
		// The light is brought in line with the candle at once: state 1 starts it, state 2 stops
		// it, and another state leaves it as it was.
		if (candle->getCandleState() == 1)
			light->start();
		else if (candle->getCandleState() == 2)
			light->stop();
	}
}

void BaseLevelLogic::setupCowardlyObjects()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	auto* manager = new CowardlyStimulusObjectManager();
	manager->collect(content);
	manager->bindChurchBells();
	// Added after it is filled, because addLogicHandler calls start() at once; it also takes over
	// the manager.
	addLogicHandler(manager);
}

void BaseLevelLogic::setupLanternLights()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	EffectsLayer* effects = _world ? _world->getEffectsLayer() : nullptr;
	if (!content || !effects)
		return;
	for (const char* type : {"LanternLight", "LightSource"})
	{
		for (WorldObject* object : content->findObjectsByType(type))
		{
			auto* light = dynamic_cast<LightSource*>(object);
			if (!light)
				continue;
			auto* helper = new LensFlareEffecHelper(light);
			helper->setLayer(effects);
			effects->addEffectHelper(helper);
			helper->init();
			// When this runs from setupLevel, the helpers join after the checkpoint was first
			// applied, so their saved state reaches them in buildLevel's second pass.
			if (_stateStorage)
				_stateStorage->addObject(helper);
		}
	}
	// The cast also covers a missing player: casting a null pointer gives null.
	if (auto* overlap = dynamic_cast<LensFlareOverlapObject*>(_player))
		effects->addOverlapObject(overlap);
}

// Outside hardcore, or without the front layer, _hardcoreHearts stays null, and deaths then go the
// checkpoint way without a count of lives.
void BaseLevelLogic::createHardcoreHearts()
{
	GameSettings* settings = GameSettings::getInstance();
	if (!settings->isHardcore() || !_frontLayer)
		return;
	const bool secondRow = _levelInfo && _levelInfo->getId() == 14;
	_hardcoreHearts = std::make_unique<HardcoreHeartsView>(settings->getHardcoreLiveCount(), _frontLayer, secondRow);
	if (engine::Node* hearts = _hardcoreHearts->getHeartsNode())
	{
		// FadeIn changes the opacity alone, so the node has to be made visible first.
		hearts->setVisible(true);
		hearts->runAction(engine::FadeIn::create(0.5f));
	}
}

// Takes one heart per deadly damage while _heartLossEnabled is on. With one heart left it drops to
// 0: pausing is blocked from then on and the progress is reset, while the game over itself waits
// for onPlayerDeath.
void BaseLevelLogic::onDeadlyDamage()
{
	if (!_hardcoreHearts || !_heartLossEnabled)
		return;
	_hardcoreHearts->loseHeart();
	if (_hardcoreHearts->getLivesLeft() == 0)
	{
		_pauseAllowed = false;
		onLastHeartLost();
	}
}

void BaseLevelLogic::onLastHeartLost()
{
	// Progress goes with the last heart and not in finishGameOver, so it is gone even if the level
	// ends before that runs.
	LevelsInfo::getInstance()->resetProgress();
	GameStatistics* statistics = GameStatistics::getInstance();
	if (statistics->getStorage())
		statistics->reset();
	// The death sequence that follows must not be steered: no listener drives the player.
	setControllerListener(nullptr);
}

// With hearts in play and none left, the game is over. Otherwise a save and fewer than kDeathLimit
// counted deaths lead to a reload; if either fails, no reload is started here. The death is
// counted before the reload, which is deferred.
void BaseLevelLogic::onPlayerDeath()
{
	if (_hardcoreHearts && _hardcoreHearts->getLivesLeft() <= 0)
	{
		runGameOver();
		return;
	}
	closeDialog();
	if (_stateStorage && _stateStorage->fileExists() && _deathCount < kDeathLimit)
	{
		countDeath();
		loadCheckpoint();
	}
}

void BaseLevelLogic::countDeath()
{
	if (_countDeaths)
		++_deathCount;
}

// Deferred because the callers are the player's death hook and a key callback: the states must not
// be replaced under the player while its hook is still running.
void BaseLevelLogic::loadCheckpoint()
{
	closeDialog();
	runDeferred([this]() { reloadCheckpointWithFade(); });
}

void BaseLevelLogic::reloadCheckpointWithFade()
{
	// loadCheckpoint does not check for a save, so this is the guard for the debug key, and it
	// also lets the lambda use the storage without a null check.
	if (!hasCheckpointSave())
		return;
	auto reload = [this]() {
		_stateStorage->load();
		// A script may have switched cameras before the death; the reloaded level starts again on
		// the player's camera.
		if (_playerCameraHandler)
			setCameraHandler(_playerCameraHandler);
	};
	if (_frontLayer)
		_frontLayer->fadeBlackThrough(reload);
	else
		reload();
}

// The half second is an act and needs the level still stepping, so stopLevel waits for
// finishGameOver.
void BaseLevelLogic::runGameOver()
{
	runAct(new SequenceAct{new DelayAct(0.5f), new SimpleAct([this]() { finishGameOver(); })});
}

void BaseLevelLogic::finishGameOver()
{
	stopLevel();
	if (_videoScene)
		_videoScene->play(7, 0);
	if (SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance())
		achievements->unlock(31);
}

// Tags the switchable objects with the groups of the places they occupy, then hands the list to
// the manager. The tags have to be complete before collectGroups, and the manager is added last
// because adding starts it.
void BaseLevelLogic::setupProcessingGroups()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	_processingManager = new ProcessingObjectsManager();
	_processingManager->setLevelWorld(_world);
	std::vector<ProcessingSwitchable*> switched;
	if (content)
	{
		for (WorldObject* object : content->getObjects())
		{
			auto* switchable = dynamic_cast<ProcessingSwitchable*>(object);
			if (!switchable)
				continue;
			const std::set<std::string> groups = switchable->getProcessingGroups();
			if (groups.count("BIG_SPINE"))
			{
				// Big skeletons reach into several sectors: tag them by their drawn extent.
				auto* drawn = dynamic_cast<DefaultWorldObject*>(object);
				const std::vector<SkeletonAnimationBody*> skeletons =
					drawn ? drawn->getSkeletonAnimations() : std::vector<SkeletonAnimationBody*>();
				if (!skeletons.empty())
				{
					for (SkeletonAnimationBody* skeleton : skeletons)
						for (const std::string& group : _processingManager->getNodeGroups(skeleton))
							switchable->addProcessingGroup(group);
					continue;
				}
			}
			else if (groups.count("NOT_PROCESS"))
				continue;
			// An ordinary object, or a big one without skeletons, is tagged by the single point
			// where its main body stands. One without a main body is still switched, with just the
			// groups it came with.
			if (b2Body* body = object->findBodyInfo("MainBody").first)
				for (const std::string& group :
				     _processingManager->getPointGroups(body->GetPosition().x, body->GetPosition().y))
					switchable->addProcessingGroup(group);
			switched.push_back(switchable);
		}
	}
	_processingManager->setSwitchedObjects(switched);
	_processingManager->collectGroups();
	addLogicHandler(_processingManager);
}
