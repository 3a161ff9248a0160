#pragma once

#include "content/WorldObjectFactory.h"

/// The factory of one world-object class with a no-argument constructor.
template <typename T>
class TemplateWorldObjectFactory final : public WorldObjectFactory
{
public:
	WorldObject* create() override { return new T(); }
};
