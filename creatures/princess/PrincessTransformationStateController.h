#pragma once

#include "creatures/princess/PrincessStateController.h"

/// The princess breaking apart in her transformation and fading out.
class PrincessTransformationStateController final : public PrincessStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	int getStateId() const override { return PrincessStateId::Transformation; }
};
