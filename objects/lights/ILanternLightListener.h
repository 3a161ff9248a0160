#pragma once

class LanternLight;

/// Hears about a lantern's switching; the lantern groups of the level scripts take this place.
class ILanternLightListener
{
public:
	virtual ~ILanternLightListener() = default;

	virtual void onLanternSwitchingOn(LanternLight* lantern) = 0;
	virtual void onLanternOn(LanternLight* lantern) = 0;
	virtual void onLanternSwitchingOff(LanternLight* lantern) = 0;
	virtual void onLanternOff(LanternLight* lantern) = 0;
};
