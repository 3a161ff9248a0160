#pragma once

#include "world/objects/DefaultWorldObject.h"

/// An unlit street lantern on its post.
class Lantern final : public DefaultWorldObject
{
public:
	Lantern() = default;
	~Lantern() override = default;
	Lantern(const Lantern&) = delete;
	Lantern& operator=(const Lantern&) = delete;

	int getType() override;
};
