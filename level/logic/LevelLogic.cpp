/*
 * Wires a loaded level together and drives its frame. setupLevel() runs the set-up steps in a
 * fixed order, because later ones use what earlier ones made: the state storage, for instance,
 * takes the item records and the music faders before a checkpoint is loaded. During play update()
 * passes the frame time to the physics stepper, while fixedUpdate() runs the logic handlers in
 * fixed steps. Many of the other methods look up objects by type or name and hang callbacks on
 * them. The destructor takes back the registrations held by objects that outlive the level.
 */
#include "level/logic/LevelLogic.h"

#include "app/services/PlayReport.h"
#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/logic/LevelInteractions.h"
#include "level/logic/ObjectStateWatch.h"
#include "player/Player.h"
#include "player/inventory/PlayerInventory.h"
#include "player/states/light/KarmaUpStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/music/MusicFader.h"
#include "media/music/MusicFadersManager.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundManager.h"
#include "objects/GravityPoint.h"
#include "objects/cowardly/Church.h"
#include "objects/cowardly/Crow.h"
#include "objects/lookouts/Telescope.h"
#include "objects/teleports/Teleport.h"
#include "objects/triggers/DialogEventBody.h"
#include "content/statistics/GameStatistics.h"
#include "view/camera/TelescopeCameraHandler.h"
#include "view/particles/PhysicsParticles.h"
#include "world/entities/EntityManager.h"
#include "world/entities/LogicHandler.h"
#include "world/entities/LogicHandlerRunner.h"
#include "world/objects/GravityPointApplicableObject.h"
#include "world/objects/WorldObject.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "level/handlers/GravityHandler.h"

#include <climits>
#include <vector>

/// Runs the music fades on the level's list; the faders manager owns and deletes its fades,
/// so the level must not delete them too.
class LevelLogic::MusicFadeRunner final : public LogicHandlerRunner
{
public:
	explicit MusicFadeRunner(LevelLogic* logic) : _logic(logic) {}

	void addLogicHandler(LogicHandler* handler) override
	{
		_logic->addLogicHandler(handler);
		_logic->disownLogicHandler(handler);
	}
	void removeLogicHandler(LogicHandler* handler) override { _logic->removeLogicHandler(handler); }

private:
	LevelLogic* _logic;
};

LevelLogic::LevelLogic(BaseLevelWorld* world) : BaseLevelLogic(world) {}

LevelLogic::~LevelLogic()
{
	// Statistics outlive the level: they must not call into it afterwards.
	GameStatistics::getInstance()->karmaChangedCallback = nullptr;
	// The faders manager goes before the runner it was given, so its pointer to the runner stays
	// valid while it is torn down.
	delete _musicFaders;
	_musicFaders = nullptr;
	_musicFadeRunner.reset();
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

void LevelLogic::setupPlayer()
{
	BaseLevelLogic::setupPlayer();
	bindPlayerBlood();
}

// The drop callback captures nothing of the level, so unlike the karma callback it needs no
// clearing in the destructor. An object of that name that is not a PhysicsParticles is remembered
// but counts no drops.
void LevelLogic::bindPlayerBlood()
{
	// One of the player's emitters, asked for again: a level without it has said so already.
	_playerBlood = findNamedParticles("PlayerBlood");
	// Every drop thrown counts; the statistics are saved with the game, not per drop.
	if (auto* blood = dynamic_cast<PhysicsParticles*>(_playerBlood))
		blood->emitCallback = []() { GameStatistics::getInstance()->addBloodDrop(); };
}

void LevelLogic::setupLevel()
{
	setupPlayer();
	setupInteractions();
	createStateStorage();
	// Sits after both steps above: the interactions must exist to have records, and the storage
	// must exist to take them.
	if (_interactions)
		_interactions->registerRecords(_stateStorage.get());
	SoundManager* sounds = SoundManager::getInstance();
	// The bus is silenced first so that the fade below rises from nothing.
	if (sounds && sounds->getEngine())
		sounds->getEngine()->setBusVolume("MainBus", 0.0f);
	if (sounds)
		sounds->fadeInMainBus(8.0f);
	// After every other update of the frame, the level world's included.
	scheduleUpdateWithPriority(INT_MAX);
	setupGravity();
	createPhysicsStepper();
	placeCamera();
	setupPlayerViewPoints();
	createDialogLayer();
	createFrontLayer();
	setupDialogEventBodies();
	setupSoundPlaces();
	registerLevelKeys();
	setupCandles();
	createDefaultControllerListener();
	// The ring is looked up when the listener asks, not now. A level without interactions answers
	// that the inventory is closed.
	if (DefaultControllerListener* listener = getDefaultControllerListener())
		listener->inventoryOpen = [this]() {
			PlayerInventory* ring = _interactions ? _interactions->getInventory() : nullptr;
			return ring && ring->isOpen();
		};
	// Comes before the checkpoint load because it adds the faders manager to the storage; the
	// saved music state can then be restored with the rest.
	setupMusicFaders();
	// Restores what is registered by now, so the script's set-up finds it; buildLevel gives the
	// states registered later their records once the whole set-up has run.
	if (setupCheckpoints())
		loadCheckpointAtSetup();
	setupProcessingGroups();
	setupTelescopes();
	setupLanternLights();
	setupCowardlyObjects();
	restoreDefaultControls();
	bindKarmaHook();
	createHardcoreHearts();
}

void LevelLogic::setupInteractions()
{
	// An existing set of interactions is kept, since the player already points at its ring.
	if (!_player || !_world || _interactions)
		return;
	_interactions = std::make_unique<LevelInteractions>(_player, _world);
	_interactions->setup();
}

void LevelLogic::restoreDefaultControls()
{
	DefaultControllerListener* listener = getDefaultControllerListener();
	if (!listener)
		return;
	setControllerListener(listener);
	listener->attach();
}

void LevelLogic::update(float dt)
{
	if (_physicsStepper)
		_physicsStepper->update(dt, 0);
}

void LevelLogic::fixedUpdate(float step)
{
	// Handlers run before the state watch, so a sample shows the objects as this step's handlers
	// left them.
	updateLogicHandlers(step);
	if (!PlayReport::get().isRecording())
		return;
	if (!_stateWatch)
		_stateWatch = std::make_unique<ObjectStateWatch>();
	_stateWatch->step(_world ? _world->getWorldContent() : nullptr, _player, step);
}

void LevelLogic::createPhysicsStepper()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	PhysicsWorld* physics = content ? content->getPhysicsWorld() : nullptr;
	// Without a physics world there is no stepper: update() then does nothing, and the level is
	// not added to the entity manager for fixed steps.
	if (!physics)
		return;
	_physicsStepper = std::make_unique<FixedTimeInterpolationTest>(EntityManager::getInstance(), physics);
	_physicsStepper->init();
	EntityManager::getInstance()->add(this);
}

void LevelLogic::setupMusicFaders()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	std::vector<MusicFader*> faders;
	for (WorldObject* object : content->findObjectsByType("MusicFader"))
		if (auto* fader = dynamic_cast<MusicFader*>(object))
			faders.push_back(fader);
	// A level without faders gets no manager. An existing one is kept, so a repeated call cannot
	// put a second one into the storage.
	if (faders.empty() || _musicFaders)
		return;
	_musicFadeRunner = std::make_unique<MusicFadeRunner>(this);
	_musicFaders = new MusicFadersManager();
	// The manager is handed the runner, not the level itself, so the fades it starts pass through
	// the add that also disowns them.
	_musicFaders->setLevelLogic(_musicFadeRunner.get());
	if (_stateStorage)
		_stateStorage->addObject(_musicFaders);
	for (MusicFader* fader : faders)
		fader->setMusicFadersManager(_musicFaders);
	_musicFaders->setFaders(faders);
}

void LevelLogic::bindKarmaHook()
{
	GameStatistics::getInstance()->karmaChangedCallback = [this]() {
		if (_frontLayer)
			_frontLayer->flashWhiteKarma(1.0f);
		// A dead player keeps its current state: the flash still shows, but the karma animation
		// does not replace the death.
		if (_player && !_player->isDead())
			_player->setState(new KarmaUpStateController());
	};
}

void LevelLogic::setupTelescopes()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->findObjectsByType("Telescope"))
	{
		auto* telescope = dynamic_cast<Telescope*>(object);
		if (!telescope)
			continue;
		telescope->setLevelLogic(this);
		// The camera is passed on only when the telescope has a handler; the player and the
		// callbacks are set either way.
		if (TelescopeCameraHandler* handler = telescope->getCameraHandler())
		{
			handler->setWorldCamera(_worldCamera.get());
			handler->setCameraNode(_cameraNode);
		}
		telescope->setPlayer(getPlayer());
		telescope->bindParallaxLayers();
		telescope->usedCallback = [this](const std::string& guid) { onTelescopeUsed(guid); };
		// The level's hook is read when the telescope finishes, so a script may assign
		// telescopeFinishedHook after this set-up has run.
		telescope->finishedCallback = [this]() {
			if (telescopeFinishedHook)
				telescopeFinishedHook();
		};
	}
}

void LevelLogic::onTelescopeUsed(const std::string& guid)
{
	// Counted before the hook runs, so a script that reads the statistics there already finds this
	// telescope in them.
	GameStatistics::getInstance()->addTelescope(guid);
	if (telescopeUsedHook)
		telescopeUsedHook();
}

void LevelLogic::setupTeleports()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->findObjectsByType("Teleport"))
	{
		if (auto* pad = dynamic_cast<Teleport*>(object))
		{
			// Empty functions rather than null ones: the hooks can still be called and simply do
			// nothing.
			pad->inStartHook = []() {};
			pad->outStartHook = []() {};
		}
	}
}

void LevelLogic::setupChurchCrows()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	// Every chapter-2 level asks; only those with a church have crows on it.
	auto* church = dynamic_cast<Church*>(findNamedObject("Church"));
	if (!church || !content)
		return;
	// The bell callback takes a copy of this list. Crows added later do not answer the bell, and
	// the listed ones have to live as long as the callback can be called.
	std::vector<Crow*> crows;
	for (WorldObject* object : content->findObjectsByType("Crow"))
		if (auto* crow = dynamic_cast<Crow*>(object))
			crows.push_back(crow);
	// Crows already in the air are left alone.
	church->onBellStroke = [crows]() {
		for (Crow* crow : crows)
			crow->takeOff();
	};
}

void LevelLogic::setupGravityPoints()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	// The list is gathered once and given to each handler. With 3 gravity points and 5 accepting
	// objects, 3 handlers are made and each gets the same 5; an object created afterwards is in
	// none of them.
	const std::vector<GravityPointApplicableObject*> accepting = content->findGravityPointApplicableObjects();
	for (WorldObject* object : content->findObjectsByType("Gravity"))
		if (auto* point = dynamic_cast<GravityPoint*>(object))
			addLogicHandler(new GravityHandler(point, accepting));
}

void LevelLogic::createFrontLayer()
{
	if (_frontLayer || !_world)
		return;
	_frontLayer = new FrontLayer();
	// Its view hands the creation reference to the autorelease pool: keep one of our own.
	_frontLayer->retain();
	if (!_frontLayer->addToWorld(_world))
		_frontLayer->release();
}

bool LevelLogic::playDialogEvent(const std::string& dialogId, int control)
{
	// Block (0) runs the dialog as a sequence and Free (2) as a single act. A value of 1, or one
	// outside the enum, matches neither branch: nothing is shown, and the body is still told that
	// the dialog was played.
	if (control == DialogEventBlock)
		runDialogSequence(dialogId, nullptr);
	else if (control == DialogEventFree)
		runAct(new SequenceAct({new DialogAct(_dialogLayer, getDialog(dialogId))}));
	return true;
}

void LevelLogic::setupDialogEventBodies()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->getObjects())
	{
		auto* body = dynamic_cast<DialogEventBody*>(object);
		if (!body)
			continue;
		// The id and the control mode are read from the body at the moment of contact, so changes
		// made to it after set-up count.
		body->playHook = [this](DialogEventBody* touched) {
			return playDialogEvent(touched->getDialogId(), touched->getControlMode());
		};
		body->contactEndHook = [this](DialogEventBody* left) { endDialogEvent(left->getEndContactMode()); };
	}
}

void LevelLogic::endDialogEvent(int onEndContact)
{
	// Other values than 1, not just 0, leave the dialog on screen.
	if (onEndContact == 1)
		closeDialog();
}
