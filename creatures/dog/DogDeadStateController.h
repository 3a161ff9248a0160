#pragma once

#include "creatures/dog/DogStateController.h"

/// Lying dead, flattened or gone, by how it died; only a load leaves it.
class DogDeadStateController final : public DogStateController
{
public:
	/// 0 after a simple death, 1 after a squash, 2 after a splash.
	explicit DogDeadStateController(int deathKind);
	void enter() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
	int getDeathKind() const { return _deathKind; }

private:
	int _deathKind;
};
