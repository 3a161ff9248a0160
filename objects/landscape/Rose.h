/*
 * Declares a world object that cannot be copied and overrides only its type.
 */
#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A rose in full bloom.
class Rose final : public DefaultWorldObject
{
public:
	Rose() = default;
	~Rose() override = default;
	Rose(const Rose&) = delete;
	Rose& operator=(const Rose&) = delete;

	int getType() override;
};
