#pragma once

#include "world/objects/DefaultWorldObject.h"

class BaseSound;

/// The ruined church: the level rings its cracked bell and breaks its glass.
class BrokenChurch final : public DefaultWorldObject
{
public:
	BrokenChurch() = default;
	~BrokenChurch() override = default;
	BrokenChurch(const BrokenChurch&) = delete;
	BrokenChurch& operator=(const BrokenChurch&) = delete;

	bool createView() override;
	int getType() override;

	BaseSound* getBellSound() const { return _bellSound; }
	BaseSound* getGlassSound() const { return _glassSound; }

	// IStateble: only the bodies are saved.
	bool isStateSaved() override { return true; }

private:
	BaseSound* _bellSound = nullptr;
	BaseSound* _glassSound = nullptr;
};
