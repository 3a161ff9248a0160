#pragma once

#include "objects/repairables/RepairableStructure.h"

/// The broken ladder of the cliff level; its rungs are gone from the start and its bodies are saved.
class Lvl19Ladder final : public RepairableStructure
{
public:
	Lvl19Ladder();
	~Lvl19Ladder() override = default;
	Lvl19Ladder(const Lvl19Ladder&) = delete;
	Lvl19Ladder& operator=(const Lvl19Ladder&) = delete;

	int getType() override;
	bool init() override;
};
