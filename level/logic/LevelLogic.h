#pragma once

#include "level/logic/BaseLevelLogic.h"
#include "world/entities/LogicEntity.h"

#include <functional>
#include <memory>

class LevelInteractions;
class ObjectStateWatch;
class WorldObject;

/// The common logic of every played level: wires the loaded level together in one fixed order
/// and drives the fixed-step frame, in which it runs the level's logic handlers.
class LevelLogic : public BaseLevelLogic, public LogicEntity
{
public:
	explicit LevelLogic(BaseLevelWorld* world);
	/// Clears the karma callback, deletes the music faders manager, then the base.
	~LevelLogic() override;

	/// Player, storage, sounds, frame, gravity, physics, camera, ... in that order; subclasses
	/// call it first.
	void setupLevel() override;
	void setupPlayer() override;
	/// Gives the input back to the level's default listener.
	virtual void restoreDefaultControls();
	/// Wires the level's gravity points.
	virtual void setupGravity() = 0;

	/// The frame: hands dt to the fixed-step driver.
	void update(float dt) override;
	/// The fixed-step driver and the level's own registration for fixed steps.
	void createPhysicsStepper();
	/// Collects the "MusicFader" objects under one manager saved at checkpoints.
	void setupMusicFaders();
	/// New karma flashes the HUD and plays the player's karma animation.
	void bindKarmaHook();
	/// The object named "PlayerBlood".
	void bindPlayerBlood();
	/// The HUD, into the world's "HUD" layer.
	void createFrontLayer();
	/// The inventory ring, the accepted-item records and the reach helpers of the player.
	virtual void setupInteractions();
	LevelInteractions* getInteractions() const { return _interactions.get(); }
	/// The telescopes' level, camera and callbacks; the telescopes bring them.
	virtual void setupTelescopes();
	/// A telescope was looked through: counted once per telescope id for the statistics, then the hook.
	void onTelescopeUsed(const std::string& guid);
	/// Level scripts with teleports call it: the pads' start hooks are quieted.
	void setupTeleports();
	/// Levels with a church call it: each stroke of the bell of "Church" sends the perched crows
	/// of the level (as they are now) off.
	void setupChurchCrows();

	/// How a dialog event body's dialog stops the player ("ControllerType").
	enum DialogEventControl
	{
		DialogEventBlock = 0,   ///< the player stops and waits for the dialog's end
		DialogEventDefault = 1, ///< nothing is shown
		DialogEventFree = 2,    ///< the dialog shows while the player keeps moving
	};
	/// What a dialog event body asks for when the player touches it: its dialog by id, shown as
	/// its control kind says. True: the body counts the dialog as played.
	bool playDialogEvent(const std::string& dialogId, int control);
	/// The player left a dialog event body: "End" (1) closes the dialog on screen, "WaitForEnd" (0)
	/// lets it run.
	void endDialogEvent(int onEndContact);
	/// Every dialog event body of the level shows its dialog through the level.
	virtual void setupDialogEventBodies();

	// LogicEntity: the level's logic handlers take the step.
	void fixedUpdate(float step) override;

	WorldObject* getPlayerBlood() const { return _playerBlood; }

	/// Called after each use of a telescope.
	std::function<void()> telescopeUsedHook;
	/// Called when the player stops looking through a telescope.
	std::function<void()> telescopeFinishedHook;

protected:
	/// The gravity handlers of every "Gravity" object, each with every object that accepts them.
	void setupGravityPoints();

	WorldObject* _playerBlood = nullptr;

private:
	class MusicFadeRunner;

	std::unique_ptr<MusicFadeRunner> _musicFadeRunner;
	std::unique_ptr<LevelInteractions> _interactions;
	/// Made at the first step of a run that records the play report.
	std::unique_ptr<ObjectStateWatch> _stateWatch;
};
