#pragma once

#include "world/entities/LogicHandler.h"
#include "app/state/IStateble.h"

#include <functional>
#include <string>

class BossMoon;
class Catcher;

/// Ties one catcher to the moon boss: an armed catcher takes the moon passing over it, keeps it
/// caught while it holds, and lets it go when it switches off or breaks.
class CatcherBossMoonProcessHandler final : public LogicHandler, public IStateble
{
public:
	/// Neither is owned.
	CatcherBossMoonProcessHandler(Catcher* catcher, BossMoon* boss);
	~CatcherBossMoonProcessHandler() override = default;
	CatcherBossMoonProcessHandler(const CatcherBossMoonProcessHandler&) = delete;
	CatcherBossMoonProcessHandler& operator=(const CatcherBossMoonProcessHandler&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float dt) override;

	void catchMoon();
	/// The moon is let go: by the catcher switching off, or by the level script when the moon's
	/// blow broke the catcher.
	void onCatcherExploded();

	/// Whether the moon's centre is over the catcher: on its upper side, at most 2 m off its axis.
	bool isOverCatcher() const;

	// IStateble: {"Caught": bool}
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	bool isCaught() const { return _caught; }

	std::function<void(Catcher*, BossMoon*)> onCatch;
	std::function<void(Catcher*, BossMoon*)> onRelease;

private:
	Catcher* _catcher;
	BossMoon* _boss;
	bool _caught = false;
	std::string _stateKey;
};
