#pragma once

#include "world/objects/BaseWorldObject.h"

class FlickeringSprite;
class b2Body;
struct SpriteParams;

/// A level object drawn as one flickering picture on its first body.
class SpriteApplicableBodyBlinkObject : public BaseWorldObject
{
public:
	SpriteApplicableBodyBlinkObject() = default;
	~SpriteApplicableBodyBlinkObject() override;

	bool init() override;
	bool createView() override;
	engine::Node* getMainNode() override;
	b2Body* getMainBody() override { return _mainBody; }

	// ProcessingSwitchable: only the picture is shown or hidden.
	void enableProcessing(std::string group, float value) override;
	void disableProcessing(std::string group, float value) override;

	/// Puts the picture on the body's drawn pose; every frame.
	virtual void updateSpritePlacement(float dt);

	FlickeringSprite* getSprite() const { return _sprite; }

protected:
	FlickeringSprite* _sprite = nullptr;
	b2Body* _mainBody = nullptr;
	SpriteParams* _spriteParams = nullptr;
	int _zOrder = 0;
};
