/*
 * Drives a blade whose height comes from whichever position provider is current: its own mover,
 * its command list or one owned elsewhere. Each fixedUpdate advances that provider, freezes the
 * rise animation at its height, derives the pose and moves the blade body to the posed bone. init
 * reads the commands before createView builds the providers from them. Providers are switched by
 * handing over the height, so the blade doesn't jump.
 */
#include "objects/spikes/Spike.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "media/sound/WorldSoundHelper.h"
#include "objects/spikes/CommandsSpikePositionValueProvider.h"
#include "objects/spikes/SpikeCommand.h"
#include "objects/spikes/SpikeDamageInfo.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include "platform/skeleton/TrackEntry.h"

#include <box2d/b2_body.h>

namespace
{
constexpr const char* kRiseAnimation = "MoveUp";
// These values are written to saves as "_comandState", so changing them would alter the meaning of
// existing records.
constexpr int kCommandDown = 0;
constexpr int kCommandUp = 1;
constexpr int kCommandList = 2;
} // namespace

// Constructor and destructor are defined here because Spike.h only forward-declares the provider
// types and SpikeCommand, and destroying the members needs them complete.
Spike::Spike() = default;
Spike::~Spike() = default;

bool Spike::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_bladeBody = getBodyInfo("SpikeBody").first;
	_mainBody = getBodyInfo("MainBody").first;
	if (!_bladeBody)
		Logger::getInstance()->log("Spike " + getName() + " has no SpikeBody");
	const Json::Value& properties = getCustomProperties();
	if (!properties.isObject())
		return true;
	const Json::Value& commands = properties["Commands"];
	if (commands.isArray())
		for (const Json::Value& item : commands)
			_commands.push_back(SpikeCommand::fromJson(item));
	const Json::Value& initState = properties["InitState"];
	if (initState.isString())
	{
		const std::string text = initState.asString();
		// Text other than "On" or "Command" starts the spike down, as does a missing key through
		// the member's default.
		_initState = text == "On" ? 0 : text == "Command" ? 2 : 1;
	}
	AttackFixtureCheck::check(*this);
	return true;
}

bool Spike::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Spike");
	if (_skeleton)
		_bone = _skeleton->findBone("spike");
	if (!_skeleton)
		Logger::getInstance()->log("Spike " + getName() + " has no skeleton Spike");
	else if (!_bone)
		Logger::getInstance()->log("Spike " + getName() + " has no bone spike");
	// Sounds and both providers must exist before the start state is applied: startCommands runs
	// the first command at once, and its rise starts the up sound.
	_upSound = createSoundOnBody(_bladeBody, SoundId::SPIKE_UP, false);
	_downSound = createSoundOnBody(_bladeBody, SoundId::SPIKE_DOWN, false);
	_moveProvider = std::make_unique<SpikePositionValueProvider>(this);
	_commandsProvider = std::make_unique<CommandsSpikePositionValueProvider>(this, _commands);
	if (_initState == 2)
		startCommands();
	else if (_initState == 0)
		setUp();
	else
	{
		_commandState = kCommandDown;
		_currentProvider = _moveProvider.get();
		_moveProvider->setDown();
	}
	EntityManager::getInstance()->add(this);
	return true;
}

int Spike::getType()
{
	return ObjectType::Spike;
}

void Spike::startUpSound()
{
	if (_upSound)
		_upSound->start();
}

void Spike::startDownSound()
{
	if (_downSound)
		_downSound->start();
}

// Inverse of showPosition: a playhead at 0.2 of a 0.8 second animation gives 0.25. The length
// check avoids a division by zero.
float Spike::getAnimationProgress() const
{
	if (!_skeleton)
		return 0.0f;
	const skeleton::TrackEntry* entry = _skeleton->getCurrent(0);
	if (!entry || entry->getAnimationEnd() <= 0.0f)
		return 0.0f;
	return entry->getTrackTime() / entry->getAnimationEnd();
}

// The new provider gets the height before it becomes current. _currentProvider doesn't own its
// target, so a provider from outside must stay alive for as long as it is shown here.
void Spike::handOverTo(SpikePositionValueProvider* provider)
{
	if (_currentProvider)
		provider->setValue(_currentProvider->getValue());
	_currentProvider = provider;
}

// Jumps to the top without a sound. It uses _moveProvider unchecked, so createView must have built
// it.
void Spike::setUp()
{
	_commandState = kCommandUp;
	_currentProvider = _moveProvider.get();
	_moveProvider->setUp();
}

void Spike::moveUp()
{
	if (!_moveProvider)
		return;
	_commandState = kCommandUp;
	// The run starts from the height now shown, whoever set it; without a provider the animation's
	// playhead stands in.
	if (_currentProvider)
		_moveProvider->setValue(_currentProvider->getValue());
	else
		_moveProvider->setValue(getAnimationProgress());
	_currentProvider = _moveProvider.get();
	// The time is one second whatever distance is left: from 0.4 the blade covers the remaining
	// 0.6 at 0.6 per second.
	_moveProvider->moveUp(1.0f);
}

void Spike::moveDown()
{
	if (!_moveProvider)
		return;
	_commandState = kCommandDown;
	if (_currentProvider)
		_moveProvider->setValue(_currentProvider->getValue());
	else
		_moveProvider->setValue(getAnimationProgress());
	_currentProvider = _moveProvider.get();
	_moveProvider->moveDown(1.0f);
}

void Spike::startCommands()
{
	_commandState = kCommandList;
	if (!_commandsProvider)
		return;
	handOverTo(_commandsProvider.get());
	// Rewinds the list, so a restart begins with the first command's rise from the height just
	// taken over.
	_commandsProvider->setCommandIndex(0);
	_commandsProvider->runNextCommand();
}

// Leaves _commandState alone, so a save made meanwhile still names the spike's own last mode.
void Spike::setPositionProvider(SpikePositionValueProvider* provider)
{
	if (provider)
		handOverTo(provider);
}

// Needs a skeleton; both callers check for one first.
void Spike::showPosition(float position)
{
	_skeleton->clearTracks();
	skeleton::TrackEntry* entry = _skeleton->setAnimation(0, kRiseAnimation, false);
	if (!entry)
		return;
	// With a time scale of 0 the animation never plays by itself; the playhead moves only when a
	// new height is shown.
	entry->setTimeScale(0.0f);
	entry->setTrackTime(entry->getAnimationEnd() * position);
	// Pose the bones now, so the blade follows this step's height rather than the last frame's.
	_skeleton->update(0.0f);
}

void Spike::fixedUpdate(float step)
{
	if (isInert())
		return;
	if (_currentProvider)
	{
		_currentProvider->update(step);
		showPosition(_currentProvider->getValue());
		// Indexed by provider state: moving down gives 3, moving up 2, resting up 0 and resting
		// down 1. An unknown state falls back to the harmless pose 1.
		static constexpr int kPoseOfState[] = {3, 2, 0, 1};
		const int state = _currentProvider->getState();
		_pose = state >= 0 && state < 4 ? kPoseOfState[state] : 1;
	}
	// Comes after showPosition because the body copies the bone's new pose. Without a world or
	// that layer, the body stays where it is.
	engine::Node* space = getWorld() ? getWorld()->getLayer(WorldSoundHelper::kMainLayerName) : nullptr;
	if (space)
		moveBodyToSpineBone(_bladeBody, _skeleton, _bone, space, -90.0f, false);
}

DamageInfo* Spike::getDamageInfo(DamageItem*)
{
	// Pose 1 means fully down; in the other poses, moving ones included, the blade hurts.
	if (_pose == 1 || isInert())
		return nullptr;
	return new SpikeDamageInfo(this);
}

ObjectState* Spike::save()
{
	Json::Value state(Json::objectValue);
	state["_comandState"] = _commandState;
	state["spikePosition"] = getAnimationProgress();
	return new ObjectState(state, &getStateKey());
}

bool Spike::load(ObjectState* record)
{
	if (!record || !record->getState().isObject())
		return true;
	const Json::Value& state = record->getState();
	const int commandState = state["_comandState"].isInt() ? state["_comandState"].asInt() : _commandState;
	const float position = state["spikePosition"].isNumeric() ? state["spikePosition"].asFloat() : 0.0f;
	// This sets only the picture. The heights come from the providers, so the next fixedUpdate
	// replaces the pose with the current provider's value.
	if (_skeleton)
		showPosition(position);
	// Unlike startCommands, this neither rewinds the index nor runs a command, so the provider's
	// place in the list is kept.
	if (commandState == kCommandList && _commandsProvider)
	{
		_commandState = kCommandList;
		handOverTo(_commandsProvider.get());
	}
	else if (commandState == kCommandDown && _moveProvider)
	{
		// A spike saved while sinking comes back fully down instead of finishing its run; the
		// branch below does the same for a rise.
		_commandState = kCommandDown;
		_currentProvider = _moveProvider.get();
		_moveProvider->setDown();
	}
	else if (commandState == kCommandUp && _moveProvider)
	{
		_commandState = kCommandUp;
		_currentProvider = _moveProvider.get();
		_moveProvider->setUp();
	}
	return true;
}
