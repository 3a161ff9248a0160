/*
 * Declares the held death, which drives the body to a captor's hand until a release command throws
 * it.
 */
#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

#include <string>

class WorldObject;
namespace skeleton
{
class Attachment;
}

/// The player in the princess boss's hand: eaten or thrown away.
class PlayerBossPrincessGrabStateController final : public PlayerDeathStateController
{
public:
	explicit PlayerBossPrincessGrabStateController(WorldObject* boss);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;
	bool isReleased() const { return _released; }
protected:
	void step(float dt) override;

private:
	void eat();
	void release();

	WorldObject* _boss;
	// Null until a bite takes the head off; exit() uses it to restore the slot.
	skeleton::Attachment* _savedHead = nullptr;
	std::string _savedHeadName;
	bool _released = false;
	// Both flags are cleared by followTarget() once the body has caught up.
	bool _rotating = true;
	bool _moving = true;
};
