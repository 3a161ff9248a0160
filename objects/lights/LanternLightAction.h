#pragma once

#include "objects/lights/ILanternLightListener.h"

#include <vector>

/// A row of street lanterns that a level script switches together.
class LanternLightAction final : public ILanternLightListener
{
public:
	LanternLightAction() = default;
	~LanternLightAction() override = default;
	LanternLightAction(const LanternLightAction&) = delete;
	LanternLightAction& operator=(const LanternLightAction&) = delete;

	/// Not owned; the lantern remembers this group as its listener.
	void addLantern(LanternLight* lantern);
	void switchAllOn();
	void switchAllOff();

	const std::vector<LanternLight*>& getLanterns() const { return _lanterns; }

	void onLanternSwitchingOn(LanternLight*) override {}
	void onLanternOn(LanternLight*) override {}
	void onLanternSwitchingOff(LanternLight*) override {}
	void onLanternOff(LanternLight*) override {}

private:
	std::vector<LanternLight*> _lanterns;
};
