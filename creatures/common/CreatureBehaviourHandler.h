#pragma once

#include "world/entities/LogicHandler.h"
#include "app/state/IStateble.h"

#include <string>

/// The base of a creature's decision-making: run by the level logic once per fixed step, and
/// saved as its one behaviour state ({"State": int}) under its prefix followed by the
/// creature's own state key.
class CreatureBehaviourHandler : public LogicHandler, public IStateble
{
public:
	/// creatureKey is the creature's own state key (its GUID).
	CreatureBehaviourHandler(const std::string& prefix, const std::string& creatureKey);
	~CreatureBehaviourHandler() override = default;
	CreatureBehaviourHandler(const CreatureBehaviourHandler&) = delete;
	CreatureBehaviourHandler& operator=(const CreatureBehaviourHandler&) = delete;

	/// The level adds the handler: it takes its creature's callbacks, and puts the creature into
	/// its scene's start state unless a blow or a load has killed it already, or a load has put
	/// it where it was kept. Restored state wins: a dead creature keeps lying dead, a continued
	/// one stays as the checkpoint kept it, and the handler keeps the behaviour it has.
	bool start() final;
	bool stop() override { return true; }

	// IStateble
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getBehaviourState() const { return _behaviourState; }
	void setBehaviourState(int state) { _behaviourState = state; }

protected:
	/// The creature's callbacks the handler takes over; at every start.
	virtual void wireCreature() {}
	/// The creature's start state from its scene and the behaviour that goes with it.
	virtual void putCreatureInPlay() {}
	/// Whether the creature is dead or dying already.
	virtual bool isCreatureDead() const { return false; }
	/// Whether a load has already put the creature back as a checkpoint kept it: a continued
	/// level's records come back before its set-up starts the handlers.
	virtual bool isCreatureRestored() const { return false; }

	int _behaviourState = 0;

private:
	std::string _stateKey;
};
