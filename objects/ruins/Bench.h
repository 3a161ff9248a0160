#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A bench of the ruins: scenery with a type of its own.
class Bench final : public DefaultWorldObject
{
public:
	Bench() = default;
	~Bench() override = default;
	Bench(const Bench&) = delete;
	Bench& operator=(const Bench&) = delete;

	int getType() override;
};
