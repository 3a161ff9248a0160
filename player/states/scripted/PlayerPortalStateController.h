#pragma once

#include "player/PlayerStateController.h"

#include <memory>

class TimeIncreaser;
class WorldObject;

/// The player drawn into a portal: a slow drift toward it, then pulled in and gone.
class PlayerPortalStateController final : public PlayerStateController
{
public:
	explicit PlayerPortalStateController(WorldObject* portal);
	~PlayerPortalStateController() override;

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::InPortal; }

	int getPhase() const { return _phase; }

private:
	/// 0 drifting toward the portal, 1 pulled in.
	int _phase = 0;
	WorldObject* _portal;
	b2Body* _portalBody = nullptr;
	std::unique_ptr<TimeIncreaser> _speedRamp;
};
