/*
 * Pairs active stimuli with nearby cowards at each update. collect fills both lists from the
 * content, and bindChurchBells must follow it because it works from those lists.
 */
#include "objects/cowardly/CowardlyStimulusObjectManager.h"

#include "content/WorldContent.h"
#include "objects/cowardly/Church.h"
#include "objects/cowardly/CowardlyObject.h"
#include "objects/cowardly/Crow.h"
#include "player/contracts/StimulusObject.h"
#include "world/objects/WorldObject.h"

#include <cmath>

void CowardlyStimulusObjectManager::collect(WorldContent* content)
{
	if (!content)
		return;
	for (WorldObject* object : content->getObjects())
	{
		// An object can land in both lists, as a crow does.
		if (auto* coward = dynamic_cast<CowardlyObject*>(object))
			_cowards.push_back(coward);
		if (auto* stimulus = dynamic_cast<StimulusObject*>(object))
			_stimuli.push_back(stimulus);
	}
}

void CowardlyStimulusObjectManager::bindChurchBells()
{
	std::vector<Crow*> crows;
	for (CowardlyObject* coward : _cowards)
		if (auto* crow = dynamic_cast<Crow*>(coward))
			crows.push_back(crow);
	// Each church gets its own copy of the crow pointers, so crows added later are not lifted, and
	// the crows must outlive the hook.
	for (StimulusObject* stimulus : _stimuli)
		if (auto* church = dynamic_cast<Church*>(stimulus))
			church->onBellStroke = [crows]() {
				for (Crow* crow : crows)
					crow->takeOff();
			};
}

void CowardlyStimulusObjectManager::update(float)
{
	for (StimulusObject* stimulus : _stimuli)
	{
		if (!stimulus->isStimulating())
			continue;
		const engine::Vec2 p = stimulus->getStimulusPosition();
		for (CowardlyObject* coward : _cowards)
		{
			if (!coward->canBeFrightened())
				continue;
			const engine::Vec2 q = coward->getCowardPosition();
			const float d = std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
			// The edge counts: 3 across and 4 up gives d = 5, which a radius of 5 still reaches.
			if (coward->getRadius() >= d)
				coward->frighten();
		}
	}
}
