#pragma once

#include "world/entities/LogicHandler.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class Headless;
class Priest;

/// The priest's ritual: watches the given headless, and once one that may be raised has lain
/// dead for 2.4 s, has the priest perform the ritual whose first beat raises every such one.
class PriestResurrectHandler final : public LogicHandler
{
public:
	PriestResurrectHandler(Priest* priest, const std::vector<Headless*>& headless);
	/// The priest's ritual callback goes quiet (the priest may be gone already).
	~PriestResurrectHandler() override;
	PriestResurrectHandler(const PriestResurrectHandler&) = delete;
	PriestResurrectHandler& operator=(const PriestResurrectHandler&) = delete;

	bool start() override { return true; }
	/// Takes its callback back from the priest.
	bool stop() override;
	void update(float dt) override;

	const std::set<Headless*>& getToRaise() const { return _toRaise; }

	/// Seconds a headless lies dead before it may be raised.
	static constexpr float kRaiseDelay = 2.4f;

private:
	Priest* _priest;
	std::vector<Headless*> _headless;
	std::map<Headless*, float> _deadTime;
	std::set<Headless*> _toRaise;
	std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
