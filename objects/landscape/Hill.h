/*
 * Declares a world object that cannot be copied and overrides only its type.
 */
#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A hill in the landscape.
class Hill final : public DefaultWorldObject
{
public:
	Hill() = default;
	~Hill() override = default;
	Hill(const Hill&) = delete;
	Hill& operator=(const Hill&) = delete;

	int getType() override;
};
