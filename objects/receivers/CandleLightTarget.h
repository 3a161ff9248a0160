#pragma once

class LightSource;

/// What a candle of a level shows the level logic: its lit state and the light it drives.
class CandleLightTarget
{
public:
	virtual ~CandleLightTarget() = default;
	/// 1 lit, 2 out; other values leave the light as it is configured.
	virtual int getCandleState() const = 0;
	/// The "LightSource" that shares the candle's object id (null: none).
	virtual void setCandleLight(LightSource* light) = 0;
};
