#pragma once

#include "engine/nodes/Node.h"
#include "objects/lookouts/TelescopeHost.h"
#include "world/entities/LogicHandlerRunner.h"
#include "app/state/IStateble.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseAct;
class BaseCameraHandler;
class PlayerCameraHandler;
class ProcessingObjectsManager;
class WorldCamera;
class BaseLevelWorld;
class BaseSound;
class FrontLayer;
class HardcoreHeartsView;
class VideoScene;
class ControllerKeyEvent;
class ControllerKeyEventListener;
class DefaultControllerListener;
class DialogLayer;
class DialogResource;
class LevelInfo;
class LogicHandler;
class MusicFadersManager;
class ObjectState;
class PhysicsHandler;
class PhysicsParticles;
class Player;
class PlayerViewPointsHandler;
class SoundPlacesHandler;
class StateFileStorage;
class TimeIncreaser;
class WorldObject;

/// The root of every level script: owns the level's running logic handlers and acts, its
/// checkpoint file and the level-wide state that pausing, death and slow motion work on.
class BaseLevelLogic : public engine::Node, public IStateble, public LogicHandlerRunner, public TelescopeHost
{
public:
	explicit BaseLevelLogic(BaseLevelWorld* world);
	/// Puts the time scale back to 1, deletes every handler it ever ran and the level's entity
	/// manager, so the next level starts clean.
	~BaseLevelLogic() override;

	BaseLevelLogic(const BaseLevelLogic&) = delete;
	BaseLevelLogic& operator=(const BaseLevelLogic&) = delete;

	/// Wires the level once its world is built.
	virtual void setupLevel() = 0;
	/// What the scene builder calls: the set-up, then, when the set-up restored the checkpoint
	/// file (a continue), the same records for every state registered after that load (creature
	/// and level handlers, musics), so that they come back as saved and not as their starts left them.
	void buildLevel();
	/// Whether the set-up restored the checkpoint file: a set-up then keeps what was loaded.
	bool isContinued() const { return _continued; }
	/// The pause scene closed: time scale and music volume as they were.
	virtual void resumeFromPause();
	/// The pause screen closed on Restart or Exit: the level was stopped and is being left, so the
	/// time scale stays at the normal speed that stopping set and the scene change runs unslowed.
	void leaveFromPause();
	virtual void reservedHook() {}
	/// Stops the level and loads it again from its start, after this frame.
	virtual void restartLevel();
	/// Reloads the checkpoint file behind a black fade, after this frame.
	virtual void loadCheckpoint();
	/// Appends the handler to the running list (twice when added twice), starts it and owns it.
	void addLogicHandler(LogicHandler* handler) override;
	/// Takes the first entry of the handler off the running list and stops it; still owned.
	void removeLogicHandler(LogicHandler* handler) override;
	/// A lens flare for every lantern and light source, and the player to dim them.
	virtual void setupLanternLights();
	/// Whether the level has "CheckPoint" objects (and so a checkpoint file to restore from).
	virtual bool setupCheckpoints();
	virtual void setupExtra() {}
	/// Finds the object named "Player".
	virtual void setupPlayer();
	/// The pause key (and the developer keys under "-dl").
	virtual void registerLevelKeys();
	/// Every camera point of the level to the player camera handler.
	virtual void setupCameraPoints();
	/// The camera node above the player's head, the world camera and the player camera handler.
	virtual void placeCamera();
	/// The sound places, heard from the camera node.
	virtual void setupSoundPlaces();
	/// The view points, radial before area, ordered by their "Order".
	virtual void setupPlayerViewPoints();
	/// Hands the player the objects "PlayerAppearing" and "PlayerDisappearing" (either may be missing).
	virtual void setupPlayerAppearance();
	virtual Player* getPlayer() { return _player; }
	virtual int getLogicKindId() { return 0; }

	void onEnterTransitionDidFinish() override;
	void onExitTransitionDidStart() override;

	// IStateble: the level's record names its checkpoint file; the base saves nothing itself.
	const std::string& getStateKey() override;
	ObjectState* save() override { return nullptr; }
	bool load(ObjectState*) override { return false; }
	bool isStateSaved() override { return _storageReady; }
	bool hasPhysicsState() override { return false; }

	/// One fixed step of every running handler, in order; handlers added meanwhile run too.
	void updateLogicHandlers(float dt);
	/// Runs the act at level scope; it leaves the running list when it finishes and stays
	/// owned by the level logic.
	void runAct(BaseAct* act);
	/// The level's dialog layer, on the HUD, with the player's jump lock; once.
	virtual void createDialogLayer();
	/// The dialog of the level's dialog file, or null (a content miss) when the file has none of
	/// that name.
	DialogResource* getDialog(const std::string& dialogId) const;
	/// The level script's own class, the owner its content misses carry.
	std::string getMissOwner() const;
	/// The level's object of that name; a missing one reports a content miss and gives null, so
	/// the steps that need it are skipped (also for an object the level may do without).
	WorldObject* findNamedObject(const std::string& name) const;
	/// The level's particle set of that name; a missing one reports a particles miss.
	PhysicsParticles* findNamedParticles(const std::string& name) const;
	/// Stops the player, takes its input while the dialog shows, gives it back, then runs after
	/// (may be empty). A missing dialog gives the input back at once.
	void runDialogSequence(const std::string& dialogId, std::function<void()> after);
	/// Whether held keys turn into player commands (the default listener's mode); dialogs that stop the
	/// player turn it off.
	virtual void setPlayerControlEnabled(bool enabled);
	bool isPlayerControlEnabled() const { return _playerControlEnabled; }
	/// Ends the dialog on screen, if any.
	void closeDialog();
	/// Input goes to this listener (null: to none); the default listener, when replaced, stops stepping.
	void setControllerListener(ControllerKeyEventListener* listener);
	/// The level's own listener of the player's keys, driving the player; once.
	virtual void createDefaultControllerListener();
	DefaultControllerListener* getDefaultControllerListener() const { return _defaultControllerListener.get(); }
	/// The handler that moves the camera from now on (null: none).
	void setCameraHandler(LogicHandler* handler) override;
	/// The level's checkpoint storage with every object that saves; once.
	void createStateStorage();
	/// Whether the level's checkpoint file exists.
	bool hasCheckpointSave();
	/// Saves the checkpoint file; the play report files it under the id (a checkpoint's name).
	/// Other saves of the file are filed as "scripted".
	void saveCheckpointAs(const std::string& id);
	/// The set-up's load: restores every state registered so far from the checkpoint file and
	/// keeps the records for buildLevel. False (nothing restored) without a file.
	bool loadCheckpointAtSetup();
	/// Tags every object with the sector groups it lies in, so far sectors can be switched off.
	void setupProcessingGroups();
	/// Each candle gets the light of its id, switched on or off by the candle's state.
	void setupCandles();
	/// One fright manager over every coward and stimulus of the level, the player among them.
	virtual void setupCowardlyObjects();
	/// In hardcore mode, the hearts of the lives left, faded in on the HUD.
	void createHardcoreHearts();

	/// Always false: other callbacks still see the key.
	bool onLevelKey(ControllerKeyEvent* event);
	/// The pause menu, unless a transition runs or pausing is not allowed. It takes the place of
	/// the engine's node pause, which leaving the screen no longer goes through.
	void pause() override;
	/// Ends input, sounds, rumble and stepping before the scene changes.
	void stopLevel();
	/// Stops the level and goes to the menu after this frame.
	void exitToMenu();
	/// The last step of a scripted ending: the hearts fade; unless the player is dying, the pass is
	/// recorded, the level stops and the next one loads. False when the player was dying.
	bool completeLevel();

	/// The player's death sequence ended: back to the last checkpoint when there is one.
	void onPlayerDeath();
	/// One more death of this visit (when deaths are counted).
	void countDeath();
	/// With a checkpoint file: to black, restore every saved state, camera back to the player.
	void reloadCheckpointWithFade();
	/// A hit is about to kill the player: in hardcore mode it costs a heart.
	void onDeadlyDamage();
	/// The run is over: progress and statistics wiped, the player's input gone.
	void onLastHeartLost();
	/// Half a second, then the level stops and the broken ending plays.
	void runGameOver();
	void finishGameOver();

	/// Slows the whole game to the scale over rampIn seconds, holds, and speeds it back up over
	/// rampOut; the music's "slowmo" parameter follows (music may be null). Ignored while one runs.
	void runSlowMotion(BaseSound* music, float rampIn, float hold, float rampOut, float scale);
	bool isSlowMotionRunning() const { return _slowMotionRunning; }
	/// Vignette and noise pulse, with the picture greyed by grey, on the world's common effect.
	void runShaderParamsDip(float time1, float hold, float time2, float grey);
	/// The world's blur rises to 35, holds, and goes back to the world's default blur.
	void runShaderParamRise(float timeUp, float hold, float timeDown);

	BaseLevelWorld* getWorld() const { return _world; }
	LevelInfo* getLevelInfo() const { return _levelInfo; }
	/// Set by the scene builder right after construction.
	void setLevelInfo(LevelInfo* info) { _levelInfo = info; }
	StateFileStorage* getStateStorage() const { return _stateStorage.get(); }
	PhysicsHandler* getPhysicsStepper() const { return _physicsStepper.get(); }
	LogicHandler* getCameraHandler() const override { return _cameraHandler; }
	engine::Node* getCameraNode() const { return _cameraNode; }
	WorldCamera* getWorldCamera() const { return _worldCamera.get(); }
	PlayerCameraHandler* getPlayerCameraHandler() const { return _playerCameraHandler; }
	BaseCameraHandler* getBaseCameraHandler() const { return _baseCameraHandler; }
	SoundPlacesHandler* getSoundPlacesHandler() const { return _soundPlacesHandler; }
	PlayerViewPointsHandler* getViewPointsHandler() const { return _viewPointsHandler; }
	ProcessingObjectsManager* getProcessingManager() const override { return _processingManager; }
	ControllerKeyEventListener* getControllerListener() const { return _controllerListener; }
	MusicFadersManager* getMusicFaders() const { return _musicFaders; }
	const std::vector<LogicHandler*>& getRunningHandlers() const { return _runningHandlers; }
	const std::vector<LogicHandler*>& getOwnedHandlers() const { return _ownedHandlers; }
	bool isInTransition() const { return _inTransition; }
	bool isPaused() const { return _paused; }
	bool isPauseAllowed() const { return _pauseAllowed; }
	void setPauseAllowed(bool allowed) { _pauseAllowed = allowed; }
	bool isHeartLossEnabled() const { return _heartLossEnabled; }
	void setHeartLossEnabled(bool enabled) { _heartLossEnabled = enabled; }
	bool isCountingDeaths() const { return _countDeaths; }
	void setCountDeaths(bool count) { _countDeaths = count; }
	uint16_t getDeathCount() const { return _deathCount; }
	float getSavedTimeScale() const { return _savedTimeScale; }
	FrontLayer* getFrontLayer() const { return _frontLayer; }
	DialogLayer* getDialogLayer() const { return _dialogLayer; }
	VideoScene* getVideoScene() const { return _videoScene; }
	HardcoreHeartsView* getHardcoreHearts() const { return _hardcoreHearts.get(); }

	/// Deaths of one visit that still reload the checkpoint.
	static constexpr uint16_t kDeathLimit = 5024;

protected:
	/// Runs the call after this frame (a 0.01 s engine action on this node).
	void runDeferred(const std::function<void()>& call);
	/// One step of the slow-motion ramps; true once both have finished.
	bool stepSlowMotion(BaseSound* music, float dt);
	/// Drops the handler from the owned list without deleting it: its owner deletes it.
	void disownLogicHandler(LogicHandler* handler);

	std::unique_ptr<PhysicsHandler> _physicsStepper;
	Player* _player = nullptr;
	LogicHandler* _cameraHandler = nullptr;
	BaseLevelWorld* _world;
	engine::Node* _pauseScene = nullptr;
	ControllerKeyEventListener* _controllerListener = nullptr;
	std::unique_ptr<DefaultControllerListener> _defaultControllerListener;
	int _keyCallbackId = 0;
	bool _keyCallbackAdded = false;
	std::unique_ptr<WorldCamera> _worldCamera;
	engine::Node* _cameraNode = nullptr;
	BaseCameraHandler* _baseCameraHandler = nullptr;
	PlayerCameraHandler* _playerCameraHandler = nullptr;
	SoundPlacesHandler* _soundPlacesHandler = nullptr;
	PlayerViewPointsHandler* _viewPointsHandler = nullptr;
	std::unique_ptr<StateFileStorage> _stateStorage;
	LevelInfo* _levelInfo = nullptr;
	bool _storageReady = false;
	/// The HUD; kept by the level too, so it is there even outside the scene graph.
	FrontLayer* _frontLayer = nullptr;
	/// Kept by the level too, like the HUD.
	DialogLayer* _dialogLayer = nullptr;
	bool _playerControlEnabled = true;
	bool _countDeaths = true;
	uint16_t _deathCount = 0;
	ProcessingObjectsManager* _processingManager = nullptr;
	VideoScene* _videoScene = nullptr;
	MusicFadersManager* _musicFaders = nullptr;
	std::unique_ptr<HardcoreHeartsView> _hardcoreHearts;
	bool _heartLossEnabled = true;
	bool _inTransition = true;
	bool _slowMotionRunning = false;
	bool _pauseAllowed = true;
	float _savedTimeScale = 1.0f;
	/// From pause until resumeFromPause, so a second pause key keeps the saved time scale.
	bool _paused = false;
	std::unique_ptr<TimeIncreaser> _timeScaleRamp;
	std::unique_ptr<TimeIncreaser> _slowmoParamRamp;
	std::vector<LogicHandler*> _runningHandlers;
	std::vector<LogicHandler*> _ownedHandlers;

private:
	void dropSetupRecords();

	std::string _noStateKey;
	/// The id of the save under way, for the play report.
	std::string _savingCheckpoint;
	/// The records the set-up restored, owned until buildLevel has applied them to the late states.
	std::map<std::string, ObjectState*> _setupRecords;
	/// How many states were registered when the set-up restored them.
	size_t _registeredAtLoad = 0;
	bool _continued = false;
};
