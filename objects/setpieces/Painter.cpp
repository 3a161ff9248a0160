#include "objects/setpieces/Painter.h"

#include "app/services/Logger.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Painter::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Painter");
	if (_skeleton)
	{
		_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
		_skeleton->setEventListener([this](int, const skeleton::Event* event) { onAnimationEvent(event); });
		_skeleton->expectEvent("change");
	}
	else
	{
		Logger::getInstance()->log("Painter " + getName() + " has no skeleton Painter");
	}
	if (onColor)
		onColor(218, 255, 211);
	return true;
}

int Painter::getType()
{
	return ObjectType::Painter;
}

void Painter::play(PainterState state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Painter::setBlue()
{
	play(PainterState::Blue, "Blue", true);
}

void Painter::setGreen()
{
	play(PainterState::Green, "Green", true);
}

void Painter::setRed()
{
	play(PainterState::Red, "Red", true);
}

void Painter::setWhite()
{
	play(PainterState::White, "White", true);
}

void Painter::playBlueToWhite()
{
	play(PainterState::BlueToWhite, "BlueToWhite", false);
}

void Painter::playGreenToBlue()
{
	play(PainterState::GreenToBlue, "GreenToBlue", false);
}

void Painter::playRedToGreen()
{
	play(PainterState::RedToGreen, "RedToGreen", false);
}

void Painter::playWhiteToRed()
{
	play(PainterState::WhiteToRed, "WhiteToRed", false);
}

void Painter::advance()
{
	switch (_state)
	{
	case PainterState::Blue:
		playBlueToWhite();
		break;
	case PainterState::White:
		playWhiteToRed();
		break;
	case PainterState::Red:
		playRedToGreen();
		break;
	case PainterState::Green:
		playGreenToBlue();
		break;
	default:
		break;
	}
}

void Painter::step()
{
	if (onStep)
		onStep(this);
}

void Painter::onAnimationComplete()
{
	switch (_state)
	{
	case PainterState::BlueToWhite:
		// Told before white is set: a step hook that advances finds the change still running.
		step();
		setWhite();
		break;
	case PainterState::WhiteToRed:
		setRed();
		step();
		break;
	case PainterState::RedToGreen:
		setGreen();
		step();
		break;
	case PainterState::GreenToBlue:
		setBlue();
		step();
		break;
	default:
		break;
	}
}

void Painter::onAnimationEvent(const skeleton::Event* event)
{
	if (!event || event->getName() != "change" || !onColor)
		return;
	switch (_state)
	{
	case PainterState::BlueToWhite:
		onColor(255, 255, 255);
		break;
	case PainterState::GreenToBlue:
		onColor(205, 209, 255);
		break;
	case PainterState::RedToGreen:
		onColor(218, 255, 211);
		break;
	case PainterState::WhiteToRed:
		onColor(255, 174, 176);
		break;
	default:
		break;
	}
}

Painter::PainterState Painter::savedColour() const
{
	// Mid-change the colour it is going to is kept: a load replays the change into it, so the
	// painter comes back as it was heading, whenever the checkpoint caught it.
	switch (_state)
	{
	case PainterState::BlueToWhite:
		return PainterState::White;
	case PainterState::GreenToBlue:
		return PainterState::Blue;
	case PainterState::RedToGreen:
		return PainterState::Green;
	case PainterState::WhiteToRed:
		return PainterState::Red;
	default:
		return _state;
	}
}

ObjectState* Painter::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(savedColour());
	return new ObjectState(state, &getStateKey());
}

bool Painter::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// A resting colour replays the change into it. Older saves may hold a change caught mid-way:
	// it plays again from its start and ends in the colour it was going to.
	switch (value["State"].asInt())
	{
	case 0:
	case 3:
		playGreenToBlue();
		break;
	case 2:
	case 5:
		playRedToGreen();
		break;
	case 4:
	case 7:
		playWhiteToRed();
		break;
	case 6:
	case 1:
		playBlueToWhite();
		break;
	default:
		break;
	}
	return true;
}
