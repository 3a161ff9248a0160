#pragma once

#include "world/entities/LogicHandler.h"

#include <memory>
#include <vector>

class BaseWorldObject;
class CowardlyObject;
class PlayerStimulus;
class StimulusObject;
class WorldContent;

/// Once per step, frightens every coward that has a stimulus within its radius.
class CowardlyStimulusObjectManager final : public LogicHandler
{
public:
	CowardlyStimulusObjectManager();
	~CowardlyStimulusObjectManager() override;
	CowardlyStimulusObjectManager(const CowardlyStimulusObjectManager&) = delete;
	CowardlyStimulusObjectManager& operator=(const CowardlyStimulusObjectManager&) = delete;

	/// Collects the cowards and stimuli of the content in its order; later objects take no part.
	/// The player (when given) frightens from its place in that order.
	void collect(WorldContent* content, BaseWorldObject* player = nullptr);
	/// Every bell stroke of a collected church lifts every collected crow still on its perch.
	void bindChurchBells();
	void addCoward(CowardlyObject* coward) { _cowards.push_back(coward); }
	void addStimulus(StimulusObject* stimulus) { _stimuli.push_back(stimulus); }

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float step) override;

	const std::vector<CowardlyObject*>& getCowards() const { return _cowards; }
	const std::vector<StimulusObject*>& getStimuli() const { return _stimuli; }

private:
	std::vector<CowardlyObject*> _cowards;
	std::vector<StimulusObject*> _stimuli;
	std::unique_ptr<PlayerStimulus> _player;
};
