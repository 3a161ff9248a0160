#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"
#include "player/inventory/InteractionInventoryObject.h"

/// A spot where the player acts or uses an item; the level script decides what happens there.
class ActionEventBody final : public DefaultWorldObject, public InteractionInventoryObject, public InteractionActionObject
{
public:
	ActionEventBody() = default;
	~ActionEventBody() override = default;

	ActionEventBody(const ActionEventBody&) = delete;
	ActionEventBody& operator=(const ActionEventBody&) = delete;

	int getType() override;

	// Nothing of its own to keep: the script installs its hooks again with the level.
	bool isStateSaved() override { return false; }
};
