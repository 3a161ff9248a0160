#pragma once

#include "world/entities/LogicHandler.h"
#include "app/state/IStateble.h"

#include <functional>
#include <string>
#include <vector>

class BaseMoonObject;
class Catcher;

/// Watches a catcher and the moons it can take: a moon that turns into line with a waiting
/// catcher is stopped and held until the catcher is switched off.
class CatcherMoonsProcessHandler final : public LogicHandler, public IStateble
{
public:
	/// Neither the catcher nor the moons are owned.
	CatcherMoonsProcessHandler(Catcher* catcher, std::vector<BaseMoonObject*> moons);
	~CatcherMoonsProcessHandler() override = default;
	CatcherMoonsProcessHandler(const CatcherMoonsProcessHandler&) = delete;
	CatcherMoonsProcessHandler& operator=(const CatcherMoonsProcessHandler&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float dt) override;

	/// Lets the held moon turn again; nothing while waiting.
	void complete();

	/// The angle in degrees at the catcher's centre between its aim and the moon, or a negative
	/// value when a length is zero and there is no angle.
	float aimAngle(BaseMoonObject* moon) const;

	// IStateble: {"State": 1 waiting or 0 holding}; a load always waits again.
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	bool isHolding() const { return _state == 0; }
	BaseMoonObject* getCurrentMoon() const { return _currentMoon; }

	std::function<void(Catcher*, BaseMoonObject*)> onMoonCaught;
	std::function<void(Catcher*, BaseMoonObject*)> onMoonReleased;

private:
	Catcher* _catcher;
	int _state = 1;
	BaseMoonObject* _currentMoon = nullptr;
	std::vector<BaseMoonObject*> _moons;
	std::string _stateKey;
};
