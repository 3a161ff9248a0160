/*
 * Answers the requests of level objects by forwarding them to the helpers of the world passed in
 * with the call. Sound, vibration and content requests fetch their helper or content first, and a
 * null world or helper ends them with null or no action; soundCommand is the exception and hands
 * back an empty command instead. Sounds on bodies, nodes and objects are either played or just
 * created, while vibrations are built as a source whose vibration is then taken out and started on
 * demand. Sound commands and acts handlers are allocated here and have to come back through the
 * matching release or destroy call.
 */
#include "level/world/LevelWorldServices.h"

#include "content/WorldContent.h"
#include "level/acts/ActsHandler.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/WorldSoundHelper.h"
#include "media/soundplaces/EmptySoundCommand.h"
#include "media/soundplaces/ObjectSoundCommand.h"
#include "media/soundplaces/SoundPlaceCommandJsonFactory.h"
#include "media/vibration/ControllerVibration.h"
#include "media/vibration/VibrationDistances.h"
#include "media/vibration/VibrationHelper.h"
#include "media/vibration/VibrationSource.h"
#include "world/objects/SoundCommandInfo.h"

#include <json/value.h>

namespace
{
// Folds a missing world and a missing helper into one null, so callers need a single check.
WorldSoundHelper* soundHelperOf(BaseLevelWorld* world)
{
	return world ? world->getWorldSoundHelper() : nullptr;
}

VibrationHelper* vibrationHelperOf(BaseLevelWorld* world)
{
	return world ? world->getVibrationHelper() : nullptr;
}

// The rumble speaks of left and right, the distances of intensity and pan: left values fill the
// intensity fields, right values the pan fields. For example leftNear 0.8 and rightNear 0.3 become
// intensityNear 0.8 and panNear 0.3.
VibrationDistances distancesOf(const LevelObjectServices::Rumble& rumble)
{
	VibrationDistances distances;
	distances.intensityNear = rumble.leftNear;
	distances.intensityFar = rumble.leftFar;
	distances.panNear = rumble.rightNear;
	distances.panFar = rumble.rightFar;
	return distances;
}

// The vibrate calls start the vibration itself, not its source.
ControllerVibration* started(ControllerVibration* vibration, bool start)
{
	// A null vibration passes through unchanged, so callers can hand over whatever the source gave
	// them.
	if (vibration && start)
		vibration->start();
	return vibration;
}
} // namespace

engine::Node* LevelWorldServices::layerOf(BaseLevelWorld* world, const std::string& name)
{
	return world ? world->getLayer(name) : nullptr;
}

engine::Node* LevelWorldServices::mainLayerOf(BaseLevelWorld* world)
{
	// The name comes from the sound helper's constant, so both must keep meaning the same layer.
	return layerOf(world, WorldSoundHelper::kMainLayerName);
}

const std::vector<WorldObject*>* LevelWorldServices::objectsOf(BaseLevelWorld* world)
{
	WorldContent* content = world ? world->getWorldContent() : nullptr;
	// The address of the content's own list, not a copy: it must not be used after the content is
	// gone, and changes to the list show through it.
	return content ? &content->getObjects() : nullptr;
}

void LevelWorldServices::removeSound(BaseLevelWorld* world, BaseSound* sound)
{
	if (WorldSoundHelper* helper = soundHelperOf(world))
		helper->removeSound(sound);
}

BaseSound* LevelWorldServices::soundAt(BaseLevelWorld* world, const engine::Vec2& point, const std::string& id,
                                       bool autoRelease)
{
	WorldSoundHelper* helper = soundHelperOf(world);
	// There is no play flag here, unlike the body, node and object variants: a sound at a point
	// goes straight to the play method.
	return helper ? helper->playSoundAt(point, id, autoRelease) : nullptr;
}

BaseSound* LevelWorldServices::bodySound(BaseLevelWorld* world, b2Body* body, const std::string& id,
                                         bool autoRelease, bool play)
{
	WorldSoundHelper* helper = soundHelperOf(world);
	if (!helper)
		return nullptr;
	// With play false the sound is created through the same arguments, and starting it is left to
	// the caller.
	return play ? helper->playBodySound(body, id, autoRelease) : helper->createBodySound(body, id, autoRelease);
}

BaseSound* LevelWorldServices::nodeSound(BaseLevelWorld* world, engine::Node* node, const std::string& id,
                                         bool autoRelease, bool play)
{
	WorldSoundHelper* helper = soundHelperOf(world);
	if (!helper)
		return nullptr;
	return play ? helper->playNodeSound(node, id, autoRelease) : helper->createNodeSound(node, id, autoRelease);
}

BaseSound* LevelWorldServices::objectSound(BaseLevelWorld* world, BaseWorldObject* object, const std::string& id,
                                           bool autoRelease, bool play)
{
	WorldSoundHelper* helper = soundHelperOf(world);
	if (!helper)
		return nullptr;
	return play ? helper->playObjectSound(object, id, autoRelease)
	            : helper->createObjectSound(object, id, autoRelease);
}

void LevelWorldServices::setSoundPaused(BaseSound* sound, bool paused)
{
	if (!sound)
		return;
	// A stopped sound is not put into pause, and resuming touches just a sound that is paused. A
	// resume without an earlier pause therefore changes nothing.
	if (paused && !sound->isStopped())
		sound->setPaused(true);
	else if (!paused && sound->isPaused())
		sound->setPaused(false);
}

SoundCommand* LevelWorldServices::soundCommand(BaseLevelWorld* world, BaseWorldObject* object,
                                               const std::string& name, const SoundCommandInfo* info)
{
	WorldSoundHelper* helper = soundHelperOf(world);
	// The caller gets a command object even without a helper or a description, so it can use the
	// result without a null check. This empty command is not registered with the helper.
	if (!helper || !info)
		return new EmptySoundCommand(name);
	Json::Value description(Json::objectValue);
	// The factory is given an object with the command list under "Commands", so the bare list is
	// wrapped before it is passed on.
	description["Commands"] = info->commands;
	SoundPlaceCommandJsonFactory factory(description, object, info->body);
	auto* command = new ObjectSoundCommand(factory.create());
	// Registered with the helper but still to be handed back by the caller: releaseSoundCommand
	// unregisters and deletes it.
	helper->addSoundCommand(command);
	return command;
}

void LevelWorldServices::releaseSoundCommand(BaseLevelWorld* world, SoundCommand* command)
{
	if (!command)
		return;
	// Unregistered before the delete below, so the helper is not left with a pointer to a freed
	// command. Empty commands take this path too, although they were not added.
	if (WorldSoundHelper* helper = soundHelperOf(world))
		helper->removeSoundCommand(command);
	// Stopped first, so a sound still held elsewhere is not left playing.
	command->stop();
	// The caller's pointer is dead from here on and must be dropped.
	delete command;
}

ControllerVibration* LevelWorldServices::vibrationOf(VibrationSource* source, bool start)
{
	if (!source)
		return nullptr;
	// The cast is unchecked: it relies on the source carrying a ControllerVibration. A null
	// vibration stays null through the cast and is not started.
	return started(static_cast<ControllerVibration*>(source->getVibration()), start);
}

ControllerVibration* LevelWorldServices::bodyVibration(BaseLevelWorld* world, b2Body* body, float duration,
                                                       bool autoRelease, const Rumble& rumble, bool start)
{
	VibrationHelper* helper = vibrationHelperOf(world);
	// The helper receives the source's settings first and the start comes last, so a vibration
	// begins with its distances and duration already given. With start false it is returned idle
	// for the caller to start.
	return helper ? vibrationOf(helper->addBodyVibration(body, autoRelease, distancesOf(rumble), duration), start)
	              : nullptr;
}

ControllerVibration* LevelWorldServices::objectVibration(BaseLevelWorld* world, BaseWorldObject* object,
                                                         float duration, bool autoRelease, const Rumble& rumble,
                                                         bool start)
{
	VibrationHelper* helper = vibrationHelperOf(world);
	return helper ? vibrationOf(helper->addObjectVibration(object, autoRelease, distancesOf(rumble), duration),
	                            start)
	              : nullptr;
}

ControllerVibration* LevelWorldServices::vibrationAt(BaseLevelWorld* world, const engine::Vec2& point, float duration,
                                                     bool autoRelease, const Rumble& rumble, bool start)
{
	VibrationHelper* helper = vibrationHelperOf(world);
	return helper ? vibrationOf(helper->addVibrationAt(point, autoRelease, distancesOf(rumble), duration), start)
	              : nullptr;
}

ControllerVibration* LevelWorldServices::nodeVibration(BaseLevelWorld* world, engine::Node* node, float duration,
                                                       bool autoRelease, const Rumble& rumble, bool start)
{
	VibrationHelper* helper = vibrationHelperOf(world);
	return helper ? vibrationOf(helper->addNodeVibration(node, autoRelease, distancesOf(rumble), duration), start)
	              : nullptr;
}

ActsHandler* LevelWorldServices::createActsHandler()
{
	// The caller holds the handler and gives it back to destroyActsHandler.
	return new ActsHandler();
}

void LevelWorldServices::destroyActsHandler(ActsHandler* handler)
{
	// Deleting null is harmless, so an object that did not create a handler may call this as well.
	delete handler;
}

void LevelWorldServices::runAct(ActsHandler* handler, BaseAct* act)
{
	// Without a handler the act is neither run nor freed here.
	if (handler)
		handler->runAct(act);
}
