#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/IAction.h"

#include <vector>

/// A display object that switches other objects, named by their state keys in its
/// "ActionInfo"; what starting and stopping means is its subclasses'.
class DefaultActionObject : public DefaultWorldObject, public IAction
{
public:
	DefaultActionObject() = default;
	~DefaultActionObject() override = default;

	/// Builds the display, then finds the targets among the level's objects.
	bool createView() override;

	const std::vector<WorldObject*>& getTargets() const { return _targets; }

	/// The targets named in an "ActionInfo" value, found among the given objects by state key.
	static std::vector<WorldObject*> resolveTargets(const Json::Value& customProperties,
	                                                const std::vector<WorldObject*>& objects);

protected:
	std::vector<WorldObject*> _targets;
	std::vector<WorldObject*> _secondaryTargets;
};
