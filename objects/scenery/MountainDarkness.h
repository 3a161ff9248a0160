#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The shadow over a mountain that a level script fades in and out.
class MountainDarkness final : public DefaultWorldObject
{
public:
	MountainDarkness() = default;
	~MountainDarkness() override = default;

	int getType() override;

	// IStateble: {"IsShown": bool}; a load fades to the saved look over a second.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Set by the script that fades it.
	bool isShown = false;
};
