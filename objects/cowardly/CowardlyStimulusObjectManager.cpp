#include "objects/cowardly/CowardlyStimulusObjectManager.h"

#include "content/WorldContent.h"
#include "objects/cowardly/CowardlyObject.h"
#include "objects/cowardly/StimulusObject.h"
#include "world/objects/WorldObject.h"

#include <cmath>

void CowardlyStimulusObjectManager::collect(WorldContent* content)
{
	if (!content)
		return;
	for (WorldObject* object : content->getObjects())
	{
		if (auto* coward = dynamic_cast<CowardlyObject*>(object))
			_cowards.push_back(coward);
		if (auto* stimulus = dynamic_cast<StimulusObject*>(object))
			_stimuli.push_back(stimulus);
	}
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
			if (coward->getRadius() >= d)
				coward->frighten();
		}
	}
}
