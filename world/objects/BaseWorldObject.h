#pragma once

#include "world/entities/ProcessingSwitchable.h"
#include "world/entities/QueueEntity.h"
#include "app/state/IStateble.h"
#include "world/objects/SoundObject.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_math.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Json
{
class Value;
}

class ActsHandler;
class BaseAct;
class BaseLevelWorld;
class BaseSound;
class ControllerVibration;
struct OneSidePlatformInfo;

namespace engine
{
class Node;
}

/// A world object of the running level: knows its level world, reads its parts' settings,
/// saves and restores the physics of its bodies and joints, receives queued messages, plays
/// sounds that follow it and runs its own acts.
class BaseWorldObject : public WorldObject,
                        public IStateble,
                        public QueueEntity,
                        public SoundObject,
                        public ProcessingSwitchable
{
public:
	BaseWorldObject();
	~BaseWorldObject() override;

	bool init() override;
	BaseWorldObject* asLevelObject() final { return this; }

	virtual engine::Node* getMainNode() = 0;
	virtual bool createView() = 0;
	virtual int getType() = 0;
	/// setWorld, createView, addViewToLayer.
	virtual bool addToWorld(BaseLevelWorld* world);
	virtual b2Body* getMainBody();
	virtual void setWorld(BaseLevelWorld* world);
	/// Destroys every body of the object; the object forgets them (and their fixtures and joints).
	virtual void destroyBodies();
	virtual void addViewToLayer();
	virtual void removeFromWorld();
	virtual void removeSound(BaseSound* sound);

	virtual BaseSound* playSoundAt(const b2Vec2& position, const std::string& id, bool autoRelease);
	virtual BaseSound* playSoundOnBody(b2Body* body, const std::string& id, bool autoRelease);
	virtual BaseSound* playSoundOnNode(engine::Node* node, const std::string& id, bool autoRelease);
	virtual BaseSound* playSound(const std::string& id, bool autoRelease);
	virtual BaseSound* createSoundOnBody(b2Body* body, const std::string& id, bool autoRelease);
	virtual BaseSound* createSoundOnNode(engine::Node* node, const std::string& id, bool autoRelease);
	virtual BaseSound* createSound(const std::string& id, bool autoRelease);

	virtual ControllerVibration* createVibrationOnBody(b2Body* body, float duration, bool autoRelease,
	                                                   float leftNear, float leftFar, float rightNear,
	                                                   float rightFar);
	virtual ControllerVibration* createVibration(WorldObject* object, float duration, bool autoRelease,
	                                             float leftNear, float leftFar, float rightNear, float rightFar);
	virtual ControllerVibration* createVibrationAt(const b2Vec2& position, float duration, bool autoRelease,
	                                               float leftNear, float leftFar, float rightNear, float rightFar);
	virtual ControllerVibration* createVibrationOnNode(engine::Node* node, float duration, bool autoRelease,
	                                                   float leftNear, float leftFar, float rightNear,
	                                                   float rightFar);
	virtual ControllerVibration* vibrateOnBody(b2Body* body, float duration, bool autoRelease, float leftNear,
	                                           float leftFar, float rightNear, float rightFar);
	virtual ControllerVibration* vibrate(WorldObject* object, float duration, bool autoRelease, float leftNear,
	                                     float leftFar, float rightNear, float rightFar);
	virtual ControllerVibration* vibrateAt(const b2Vec2& position, float duration, bool autoRelease, float leftNear,
	                                       float leftFar, float rightNear, float rightFar);
	virtual ControllerVibration* vibrateOnNode(engine::Node* node, float duration, bool autoRelease, float leftNear,
	                                           float leftFar, float rightNear, float rightFar);

	virtual bool isGravityApplicable() { return _gravityApplicable; }
	/// The object's acts handler takes the act.
	virtual void runAct(BaseAct* act);

	// IStateble
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override { return nullptr; }
	bool load(ObjectState*) override { return false; }
	bool isStateSaved() override { return false; }
	/// "Bodies" (and "Joints" when the object has joints) keyed by the parts' global ids;
	/// bodies without one are told apart by their order.
	Json::Value savePhysicsState() override;
	void loadPhysicsState(Json::Value state) override;
	bool hasPhysicsState() override { return true; }

	// QueueEntity
	void handleQueueMessage(EntityQueueMessage* message) override;

	// SoundObject
	SoundCommand* playSoundCommand(const std::string& name) override;

	/// Moves the main body (only) and resets its blended pose there.
	void teleport(const b2Vec2& position, float angle);
	OneSidePlatformInfo* getOneSidePlatform(b2Fixture* fixture) const;
	/// Nulls our entry of a joint that another object destroyed; returns it, or null.
	b2Joint* forgetJoint(b2Joint* joint);
	/// Drops every trace of one of our bodies that is about to be destroyed: its entry, user
	/// data, fixtures, joints and platform fixtures. Nothing for a body that is not ours.
	void forgetDestroyedBody(b2Body* body);

	BaseLevelWorld* getWorld() const { return _world; }
	const Json::Value& getCustomProperties() const { return *_customProperties; }
	bool isCustomPropertiesParsed() const { return _customPropertiesParsed; }
	bool isInventoryObject() const { return _inventoryObject; }
	bool isInteractionObject() const { return _interactionObject; }
	const std::string& getLayerName() const { return _layerName; }
	ActsHandler* getActsHandler() const { return _actsHandler; }

protected:
	void createOneSidePlatform(int objectId);
	/// The level world's layer the object's views go into; null outside a level world.
	engine::Node* worldLayer() const;
	/// Created sounds that do not release themselves are the object's to pause and resume.
	BaseSound* keepSound(BaseSound* sound, bool autoRelease);

	std::vector<OneSidePlatformInfo*> _oneSidePlatforms;
	std::map<b2Fixture*, OneSidePlatformInfo*> _platformByFixture;
	std::map<int, OneSidePlatformInfo*> _platformByPartId;
	BaseLevelWorld* _world = nullptr;
	ActsHandler* _actsHandler = nullptr;
	/// Behind a pointer so that the many headers deriving from this one need no JSON headers.
	std::unique_ptr<Json::Value> _customProperties;
	bool _gravityApplicable = false;
	bool _inventoryObject = false;
	bool _interactionObject = false;
	std::string _layerName;
	bool _customPropertiesParsed = false;
	std::vector<BaseSound*> _sounds;
	/// Named sound commands made for this object; deleted with it.
	std::vector<SoundCommand*> _objectSoundCommands;
	bool _mainBodyActive = false;
	std::map<b2Body*, bool> _initialBodyActivity;
	std::string _stateKey;
};
