#pragma once

/// Something that runs in step with the physics: called before and after every fixed step and
/// once per frame with the blend factor. Leaving the registry on destruction is automatic.
class LogicEntity
{
public:
	virtual void fixedUpdate(float step) = 0;
	virtual void interpolationUpdate(float alpha);
	virtual void postStepUpdate(float step);

protected:
	LogicEntity() = default;
	/// Unregisters from every live `EntityManager`, so a dead entity is never called.
	~LogicEntity();
};
