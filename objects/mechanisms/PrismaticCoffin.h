#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <string>

class BaseSound;
class b2PrismaticJoint;

/// A coffin whose lid level scripts slide open and shut; the lid is solid only while it moves.
class PrismaticCoffin final : public DefaultWorldObject, public LogicEntity
{
public:
	PrismaticCoffin() = default;
	~PrismaticCoffin() override = default;
	PrismaticCoffin(const PrismaticCoffin&) = delete;
	PrismaticCoffin& operator=(const PrismaticCoffin&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void open();
	void setOpened();
	void close();
	void setClosed();

	// LogicEntity: the lid comes to rest at its limit.
	void fixedUpdate(float step) override;

	// IStateble: {"State"}, applied as the scene's starting state is.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 opening, 1 open, 2 closing, 3 closed.
	int getState() const { return _state; }
	b2PrismaticJoint* getJoint() const { return _joint; }
	b2Body* getLidBody() const { return _mainBody; }

	/// The number of a state name; 0 for a name outside the table.
	static int stateOfName(const std::string& name);

private:
	void applyState(int state);
	void setLid(int state, bool moving, float progression, bool startSound);

	BaseSound* _sound = nullptr;
	int _initialState = 3;
	b2Body* _mainBody = nullptr;
	b2PrismaticJoint* _joint = nullptr;
	int _state = 3;
	float _openSpeed = 1.0f;
	float _closeSpeed = -1.0f;
};
