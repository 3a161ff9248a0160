#pragma once

#include "world/objects/DefaultWorldObject.h"

class b2Body;

/// The church's bell hanging in its tower.
class ChurchBell final : public DefaultWorldObject
{
public:
	ChurchBell() = default;
	~ChurchBell() override = default;

	bool init() override;
	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }

	b2Body* getBellBody() const { return _bellBody; }

private:
	b2Body* _bellBody = nullptr;
};
