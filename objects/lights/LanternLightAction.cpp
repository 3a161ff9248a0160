/*
 * Keeps lanterns in the order added and switches them in that order; null is ignored, and a
 * lantern added twice is switched twice.
 */
#include "objects/lights/LanternLightAction.h"

#include "objects/lights/LanternLight.h"

void LanternLightAction::addLantern(LanternLight* lantern)
{
	if (!lantern)
		return;
	_lanterns.push_back(lantern);
	lantern->setListener(this);
}

void LanternLightAction::switchAllOn()
{
	for (LanternLight* lantern : _lanterns)
		lantern->start();
}

void LanternLightAction::switchAllOff()
{
	for (LanternLight* lantern : _lanterns)
		lantern->stop();
}
