#pragma once

/// What the player looks through (the telescope): the player's Action key starts and ends the look.
class PlayerLookout
{
public:
	virtual bool isLooking() const = 0;
	virtual void startLooking() = 0;
	virtual void stopLooking() = 0;
	/// The zoom the level's camera last captured.
	virtual float getViewZoom() const = 0;
	/// How long the current look has lasted.
	virtual float getLookTime() const = 0;
	/// How long the view flies out.
	virtual float getZoomTime() const = 0;

protected:
	~PlayerLookout() = default;
};
