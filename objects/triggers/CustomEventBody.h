#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <string>

class b2Fixture;

/// A zone that reports every contact with one chosen scene object to the level script.
class CustomEventBody final : public DefaultWorldObject
{
public:
	CustomEventBody() = default;
	~CustomEventBody() override = default;

	bool init() override;
	int getType() override;

	ObjectState* save() override { return nullptr; }
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return false; }

	/// Each is given the other object's fixture when the contact is with the chosen object.
	void onContactBegin(WorldObject* other, b2Fixture* fixture);
	void onPreSolve(WorldObject* other, b2Fixture* fixture);
	void onContactEnd(WorldObject* other, b2Fixture* fixture);

	std::function<void(b2Fixture*)> beginContactHook;
	std::function<void(b2Fixture*)> preSolveHook;
	std::function<void(b2Fixture*)> endContactHook;

private:
	/// Whether the other object's "MainBody" part names the chosen object.
	bool matches(WorldObject* other) const;

	std::string _targetBaseTypeName;
	int _targetBaseObjectId = -1;
};
