#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A saw blade's picture and body; its motors object does the work.
class Saw final : public DefaultWorldObject
{
public:
	Saw() = default;
	~Saw() override = default;
	Saw(const Saw&) = delete;
	Saw& operator=(const Saw&) = delete;

	int getType() override;
};
