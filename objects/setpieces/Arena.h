#pragma once

#include "world/objects/DefaultWorldObject.h"

class SpriteBodyImage;

/// The fighting arena of the last chapter; scripts fade its curtain in and out.
class Arena final : public DefaultWorldObject
{
public:
	Arena() = default;
	~Arena() override = default;
	Arena(const Arena&) = delete;
	Arena& operator=(const Arena&) = delete;

	bool createView() override;
	int getType() override;

	// IStateble: {"CurtainShown": flag}; a load shows or hides the curtain at once.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	/// Null when the scene gave no "Curtain" sprite.
	SpriteBodyImage* getCurtain() const { return _curtain; }
	/// What the scripts last did with the curtain; they set it as they fade it.
	bool isCurtainShown() const { return _curtainShown; }
	void setCurtainShown(bool shown) { _curtainShown = shown; }

private:
	SpriteBodyImage* _curtain = nullptr;
	bool _curtainShown = true;
};
