#pragma once

#include "objects/setpieces/MusicMachine.h"

#include <map>
#include <string>

/// The music machine of level 20: plays from the start, its tune shaped by the scene's values.
class Lvl20MusicMachine final : public MusicMachine
{
public:
	Lvl20MusicMachine() = default;
	~Lvl20MusicMachine() override = default;

	bool init() override;
	int getType() override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }

	/// Music parameter values by name, from the object's custom properties.
	std::map<std::string, float> soundParameters;

protected:
	void prepareMusic() override;
	void takeFirstState() override { turnOn(); }
};
