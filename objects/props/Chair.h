/*
 * Declares a chair that adds only its type to the default world object.
 */
#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A plain wooden chair.
class Chair final : public DefaultWorldObject
{
public:
	Chair() = default;
	~Chair() override = default;
	Chair(const Chair&) = delete;
	Chair& operator=(const Chair&) = delete;

	int getType() override;
};
