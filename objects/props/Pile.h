#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A wooden pile driven into the ground.
class Pile final : public DefaultWorldObject
{
public:
	Pile() = default;
	~Pile() override = default;
	Pile(const Pile&) = delete;
	Pile& operator=(const Pile&) = delete;

	int getType() override;
};
