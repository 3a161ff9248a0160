#pragma once

#include "engine/math/Vec2.h"

#include <string>
#include <vector>

class ActsHandler;
class BaseAct;
class BaseLevelWorld;
class BaseSound;
class BaseWorldObject;
class ControllerVibration;
class SoundCommand;
class WorldObject;
class b2Body;
struct SoundCommandInfo;

namespace engine
{
class Node;
}

/// What a level object asks of the level world it sits in (layers, content, sounds, pad
/// vibrations, acts). Those live above the objects' base, so the game installs one at start-up;
/// with none installed an object has no layers, sounds, vibrations or acts.
class LevelObjectServices
{
public:
	/// The four pad intensities of a vibration: left and right, near and far.
	struct Rumble
	{
		float leftNear;
		float leftFar;
		float rightNear;
		float rightFar;
	};

	virtual ~LevelObjectServices() = default;

	/// Not owned; null removes the installed one.
	static void install(LevelObjectServices* services);
	static LevelObjectServices* get();

	virtual engine::Node* layerOf(BaseLevelWorld* world, const std::string& name) = 0;
	/// The layer bodies are laid out in; sounds and vibrations hear in world space.
	virtual engine::Node* mainLayerOf(BaseLevelWorld* world) = 0;
	/// The objects of the level's loaded content; null without content.
	virtual const std::vector<WorldObject*>* objectsOf(BaseLevelWorld* world) = 0;

	/// Null world or a world without a sound helper: nothing plays, nulls come back.
	virtual void removeSound(BaseLevelWorld* world, BaseSound* sound) = 0;
	virtual BaseSound* soundAt(BaseLevelWorld* world, const engine::Vec2& point, const std::string& id,
	                           bool autoRelease) = 0;
	virtual BaseSound* bodySound(BaseLevelWorld* world, b2Body* body, const std::string& id, bool autoRelease,
	                             bool play) = 0;
	virtual BaseSound* nodeSound(BaseLevelWorld* world, engine::Node* node, const std::string& id, bool autoRelease,
	                             bool play) = 0;
	virtual BaseSound* objectSound(BaseLevelWorld* world, BaseWorldObject* object, const std::string& id,
	                               bool autoRelease, bool play) = 0;
	/// Pauses a sound that still plays, or resumes a paused one.
	virtual void setSoundPaused(BaseSound* sound, bool paused) = 0;

	/// A command on the level's running list built from info, or one that does nothing when the
	/// world has no sound helper or info is null. Neither is started.
	virtual SoundCommand* soundCommand(BaseLevelWorld* world, BaseWorldObject* object, const std::string& name,
	                                   const SoundCommandInfo* info) = 0;
	/// Takes the command off the running list, stops and deletes it.
	virtual void releaseSoundCommand(BaseLevelWorld* world, SoundCommand* command) = 0;

	/// Null without a vibration helper; started when start is set.
	virtual ControllerVibration* bodyVibration(BaseLevelWorld* world, b2Body* body, float duration, bool autoRelease,
	                                           const Rumble& rumble, bool start) = 0;
	virtual ControllerVibration* objectVibration(BaseLevelWorld* world, BaseWorldObject* object, float duration,
	                                             bool autoRelease, const Rumble& rumble, bool start) = 0;
	virtual ControllerVibration* vibrationAt(BaseLevelWorld* world, const engine::Vec2& point, float duration,
	                                         bool autoRelease, const Rumble& rumble, bool start) = 0;
	virtual ControllerVibration* nodeVibration(BaseLevelWorld* world, engine::Node* node, float duration,
	                                           bool autoRelease, const Rumble& rumble, bool start) = 0;

	virtual ActsHandler* createActsHandler() = 0;
	virtual void destroyActsHandler(ActsHandler* handler) = 0;
	virtual void runAct(ActsHandler* handler, BaseAct* act) = 0;
};
