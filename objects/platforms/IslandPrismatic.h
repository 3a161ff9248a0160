#pragma once

#include "objects/mechanisms/PrismaticMechanism.h"

/// A flying island's platform that level scripts ride up and down its rail; it is saved.
class IslandPrismatic final : public PrismaticMechanism
{
public:
	IslandPrismatic() = default;
	~IslandPrismatic() override = default;
	IslandPrismatic(const IslandPrismatic&) = delete;
	IslandPrismatic& operator=(const IslandPrismatic&) = delete;

	int getType() override;
	bool isStateSaved() override { return true; }
};
