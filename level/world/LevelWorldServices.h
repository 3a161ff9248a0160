/*
 * Declares the adapter through which world objects reach the level's services without knowing the
 * helpers behind them. It adds no data of its own: the world arrives as an argument wherever one
 * is needed, so one instance can serve several worlds. Results that depend on a world may be null,
 * with the sound command as the exception. Objects that take a sound command or an acts handler
 * return it through the same interface.
 */
#pragma once

#include "world/objects/LevelObjectServices.h"

class VibrationSource;

/// The level world's side of what its objects ask for: layers and content of the world, sounds
/// through its sound helper, pad vibrations through its vibration helper, and acts handlers.
class LevelWorldServices final : public LevelObjectServices
{
public:
	LevelWorldServices() = default;
	~LevelWorldServices() override = default;

	LevelWorldServices(const LevelWorldServices&) = delete;
	LevelWorldServices& operator=(const LevelWorldServices&) = delete;

	engine::Node* layerOf(BaseLevelWorld* world, const std::string& name) override;
	engine::Node* mainLayerOf(BaseLevelWorld* world) override;
	// Null without a world or content, which is different from an empty list.
	const std::vector<WorldObject*>* objectsOf(BaseLevelWorld* world) override;

	void removeSound(BaseLevelWorld* world, BaseSound* sound) override;
	BaseSound* soundAt(BaseLevelWorld* world, const engine::Vec2& point, const std::string& id,
	                   bool autoRelease) override;
	// The play flag picks between starting the sound now and getting it ready to be started later.
	BaseSound* bodySound(BaseLevelWorld* world, b2Body* body, const std::string& id, bool autoRelease,
	                     bool play) override;
	BaseSound* nodeSound(BaseLevelWorld* world, engine::Node* node, const std::string& id, bool autoRelease,
	                     bool play) override;
	BaseSound* objectSound(BaseLevelWorld* world, BaseWorldObject* object, const std::string& id, bool autoRelease,
	                       bool play) override;
	// Works on the sound alone and accepts null, so no world is needed.
	void setSoundPaused(BaseSound* sound, bool paused) override;

	SoundCommand* soundCommand(BaseLevelWorld* world, BaseWorldObject* object, const std::string& name,
	                           const SoundCommandInfo* info) override;
	// Accepts null; otherwise it stops and deletes the command, so call it once per command.
	void releaseSoundCommand(BaseLevelWorld* world, SoundCommand* command) override;

	// Null when the world, its vibration helper or the source is missing, so check the result
	// before using it.
	ControllerVibration* bodyVibration(BaseLevelWorld* world, b2Body* body, float duration, bool autoRelease,
	                                   const Rumble& rumble, bool start) override;
	ControllerVibration* objectVibration(BaseLevelWorld* world, BaseWorldObject* object, float duration,
	                                     bool autoRelease, const Rumble& rumble, bool start) override;
	ControllerVibration* vibrationAt(BaseLevelWorld* world, const engine::Vec2& point, float duration,
	                                 bool autoRelease, const Rumble& rumble, bool start) override;
	ControllerVibration* nodeVibration(BaseLevelWorld* world, engine::Node* node, float duration, bool autoRelease,
	                                   const Rumble& rumble, bool start) override;

	ActsHandler* createActsHandler() override;
	void destroyActsHandler(ActsHandler* handler) override;
	void runAct(ActsHandler* handler, BaseAct* act) override;

private:
	/// The source's vibration, started when asked; null without a source.
	static ControllerVibration* vibrationOf(VibrationSource* source, bool start);
};
