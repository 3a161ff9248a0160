#pragma once

class WorldObject;

/// Makes a new world object of one class for the scene loader.
class WorldObjectFactory
{
public:
	virtual ~WorldObjectFactory() = default;
	/// A new, not yet initialised object; the caller owns it.
	virtual WorldObject* create() = 0;
};
