#include "objects/cowardly/CowardlyStimulusObjectManager.h"

#include "content/WorldContent.h"
#include "objects/cowardly/Church.h"
#include "objects/cowardly/CowardlyObject.h"
#include "objects/cowardly/Crow.h"
#include "objects/cowardly/PlayerStimulus.h"
#include "objects/cowardly/StimulusObject.h"
#include "world/objects/BaseWorldObject.h"

#include <cmath>

CowardlyStimulusObjectManager::CowardlyStimulusObjectManager() = default;

CowardlyStimulusObjectManager::~CowardlyStimulusObjectManager() = default;

void CowardlyStimulusObjectManager::collect(WorldContent* content, BaseWorldObject* player)
{
	if (!content)
		return;
	for (WorldObject* object : content->getObjects())
	{
		if (player && object == player && !_player)
		{
			_player = std::make_unique<PlayerStimulus>(player);
			_stimuli.push_back(_player.get());
		}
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
			if (coward->getRadius() >= d)
				coward->frighten();
		}
	}
}
