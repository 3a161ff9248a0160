/*
 * Runs the third level as two timed act sequences, one that brings the hero out of a light and one
 * that takes him into the lighthouse. setupLevel wires the level's objects by name and starts the
 * intro at once, while the lighthouse's action starts the ending. Player control keeps the two
 * apart: it is off until finishIntro, and the ending refuses to start while it is off. Named
 * objects, the player and the world may be missing, and the steps that need them are then passed
 * over.
 */
#include "levels/chapter1/level3/Level3Logic.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "engine/nodes/Node.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "objects/draggables/DraggableBox.h"
#include "objects/setpieces/Lighthouse.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/states/light/PlayerLightEnterStateController.h"
#include "player/states/light/PlayerLightExitStateController.h"
#include "view/camera/BaseCameraPoint.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "world/display/ParticlesBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/IAction.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <json/value.h>

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;

// Store achievements, by table index.
constexpr int kAchievementCube = 3;
constexpr int kAchievementMoonwalk = 5;
constexpr int kFacingRight = 2;

void log(const std::string& line)
{
	Logger::getInstance()->log("Level3Logic - " + line);
}
} // namespace

Level3Logic::Level3Logic(BaseLevelWorld* world) : PlanetLevelLogic(world) {}

// The music belongs to this object. It is taken out of the sound manager before the delete, so
// that the manager is not left with a pointer to a freed sound; the delete happens even when there
// is no manager.
Level3Logic::~Level3Logic()
{
	if (!_music)
		return;
	_music->stop();
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->removeSound(_music);
	delete _music;
	_music = nullptr;
}

// A name that is not found gives null without a message, since the log line is for an object that
// exists but has another type. Callers must check for null in both cases.
template <typename T>
T* Level3Logic::findNamed(const std::string& name)
{
	WorldObject* object = findNamedObject(name);
	T* found = dynamic_cast<T*>(object);
	if (object && !found)
		log(name + " is not of the kind the script needs: its steps are skipped");
	return found;
}

void Level3Logic::sendCommand(int id)
{
	// A player without a current state gets no command: it is dropped, not kept for later.
	float value = 0.0f;
	if (_player && _player->getCurrentState())
		_player->sendCommand(id, &value);
}

void Level3Logic::rampShader(int parameter, float target, float seconds)
{
	// Without shader effects the level plays the same, only unfiltered.
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->rampTo(static_cast<Shader>(parameter), target, seconds);
}

void Level3Logic::setShader(int parameter, float value)
{
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->setValue(static_cast<Shader>(parameter), value);
}

// ---- set-up ----

void Level3Logic::setupLevel()
{
	PlanetLevelLogic::setupLevel();
	setupPlayerAppearance();
	setupLighthouse();
	restoreDefaultControls();
	if (SoundManager* sounds = SoundManager::getInstance())
		_music = sounds->playSoundInGroup("LVL3", SoundGroup::Game);
	setupPortalBox();
	setPlayerControlEnabled(false);
	// Copied into the lambda below, because that act runs after setupLevel has returned. 3.0
	// serves when there is no world.
	const float rest = _world ? _world->defaultBlur : 3.0f;
	// The waits add up: the aura bursts at 2.0 s, the picture clears at 2.5 s, the dust comes at
	// 3.0 s and the dialog at 4.0 s. finishIntro must stay the last step, as it gives the control
	// back.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startLightExit(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { sendCommand(PlayerCommandId::LightAuraBurst); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this, rest]() {
		    rampShader(static_cast<int>(Shader::Blur), rest, 1.5f);
		    rampShader(static_cast<int>(Shader::Vignette), 0.05f, 1.5f);
		    rampShader(static_cast<int>(Shader::Noise), 12.0f, 1.5f);
		    rampShader(static_cast<int>(Shader::Grayscale), 0.0f, 1.5f);
		    sendCommand(PlayerCommandId::EmergeFromLight);
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { sendCommand(PlayerCommandId::LightDustBurst); }),
	    new DelayAct(1.0f),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level3::MOON_DIALOG)),
	    new SimpleAct([this]() { finishIntro(); }),
	}));
}

void Level3Logic::setupPortalBox()
{
	// The box is only there for those who brought it from the previous level: optional.
	_portalBox = dynamic_cast<DraggableBox*>(findNamedObject("PortalBox"));
	const bool earned = SteamAchievementsManager::getInstance()->isAchieved(kAchievementCube);
	if (!_portalBox)
		return;
	// The picture and both bodies change together: hiding the node alone would leave an invisible
	// box that still collides.
	if (engine::Node* node = _portalBox->getMainNode())
		node->setVisible(earned);
	if (b2Body* ground = _portalBox->getGroundBody())
		ground->SetEnabled(earned);
	if (b2Body* main = _portalBox->getMainBody())
		main->SetEnabled(earned);
}

void Level3Logic::setupLighthouse()
{
	_lighthouseCameraPoint = findNamed<BaseCameraPoint>("LighthouseLightCameraPoint");
	_lighthouse = findNamed<Lighthouse>("Lighthouse");
	if (_lighthouse)
		_lighthouse->action = [this]() { startLighthouseEnding(); };
	// The second cast asks the found object for the IAction interface. A missing object, or one
	// without that interface, gives null and is left alone.
	if (auto* lantern = dynamic_cast<IAction*>(findNamed<WorldObject>("LanternLight")))
		lantern->start();
	if (_lighthouse)
		_lighthouse->setWorking();
}

// ---- the intro ----

void Level3Logic::startLightExit()
{
	if (_player)
	{
		if (BodyMovementController* movement = _player->getMovementController())
			movement->facing = kFacingRight;
		_player->setState(new PlayerLightExitStateController());
	}
	// Set at once, without a ramp, so that the intro's later ramps start from here: vignette falls
	// from 1.5 to 0.05 and grayscale from 0.5 to 0, while noise rises from 6 to 12.
	setShader(static_cast<int>(Shader::Blur), 35.0f);
	setShader(static_cast<int>(Shader::Vignette), 1.5f);
	setShader(static_cast<int>(Shader::Noise), 6.0f);
	setShader(static_cast<int>(Shader::Grayscale), 0.5f);
}

void Level3Logic::finishIntro()
{
	// The input always comes back after the intro, also when a restored state already had it
	// done; only the first time is the resume point saved.
	setPlayerControlEnabled(true);
	if (_showStartDialog)
		return;
	// Raised before the save, so that a state taken during it already counts the intro as shown.
	// The dialog does not depend on this flag; setupLevel queues it on every start.
	_showStartDialog = true;
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
}

// ---- the ending ----

void Level3Logic::startLighthouseEnding()
{
	// The flag stops a second action from queueing the sequence again, and the control check keeps
	// the lighthouse from answering during the intro.
	if (_endingStarted || !isPlayerControlEnabled())
		return;
	_endingStarted = true;
	// Judged once, as the ending begins: a single death is enough to miss it.
	if (getDeathCount() == 0)
		SteamAchievementsManager::getInstance()->unlock(kAchievementMoonwalk);
	runAct(new SequenceAct({
	    new SimpleAct([this]() { enterLighthouseLight(); }),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level3::LIGHTHOUSE_DIALOG)),
	    new SimpleAct([this]() { giveLightToLighthouse(); }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() { completeLevel(); }),
	}));
}

void Level3Logic::enterLighthouseLight()
{
	setPlayerControlEnabled(false);
	if (_music)
		_music->stop();
	if (_lighthouseCameraPoint)
		_lighthouseCameraPoint->setActive(true);
	if (_player)
		_player->setState(new PlayerLightEnterStateController());
	if (_lighthouse)
		if (ParticlesBody* aura = _lighthouse->findParticles("Aura"))
			aura->resetSystem();
	// The ramps lead back to the four values that startLightExit sets, so the level closes on the
	// picture it opened with. Blur is the slowest, at 7.5 seconds.
	rampShader(static_cast<int>(Shader::Grayscale), 0.5f, 3.0f);
	rampShader(static_cast<int>(Shader::Vignette), 1.5f, 5.0f);
	rampShader(static_cast<int>(Shader::Noise), 6.0f, 5.0f);
	rampShader(static_cast<int>(Shader::Blur), 35.0f, 7.5f);
	if (_lighthouse)
		_lighthouse->flashAfterWorking = true;
}

// Relies on enterLighthouseLight having already put the player into the light-entering state,
// which is the one that receives these commands. completeLevel follows 3 seconds later.
void Level3Logic::giveLightToLighthouse()
{
	sendCommand(PlayerCommandId::LightAuraBurst);
	sendCommand(PlayerCommandId::DissolveIntoLight);
	if (_frontLayer)
		_frontLayer->flashWhiteHold(3.0f, 5.0f, 4.0f);
}

// ---- state ----

ObjectState* Level3Logic::save()
{
	Json::Value state(Json::objectValue);
	state["ShowStartDialog"] = _showStartDialog;
	state["_onCheckpointEvent"] = _onCheckpointEvent;
	return new ObjectState(state, &getStateKey());
}

// A key that is missing or not a boolean leaves its field as it was. Without a state nothing
// changes, and the answer is still true.
bool Level3Logic::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject())
		return true;
	if (value.isMember("ShowStartDialog") && value["ShowStartDialog"].isBool())
		_showStartDialog = value["ShowStartDialog"].asBool();
	if (value.isMember("_onCheckpointEvent") && value["_onCheckpointEvent"].isBool())
		_onCheckpointEvent = value["_onCheckpointEvent"].asBool();
	return true;
}
