#pragma once

#include "world/entities/LogicHandler.h"

#include <vector>

class CowardlyObject;
class StimulusObject;
class WorldContent;

/// Once per step, frightens every coward that has a stimulus within its radius.
class CowardlyStimulusObjectManager final : public LogicHandler
{
public:
	CowardlyStimulusObjectManager() = default;
	~CowardlyStimulusObjectManager() override = default;
	CowardlyStimulusObjectManager(const CowardlyStimulusObjectManager&) = delete;
	CowardlyStimulusObjectManager& operator=(const CowardlyStimulusObjectManager&) = delete;

	/// Collects the cowards and stimuli of the content in its order; later objects take no part.
	void collect(WorldContent* content);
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
};
