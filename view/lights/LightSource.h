#pragma once

#include "world/objects/DefaultActionObject.h"

#include <memory>

#include "engine/math/Vec2.h"

struct LensFlareSettings;

/// A bright light of the scene (lamp, lighthouse beam, lantern) that may carry a lens flare;
/// other objects switch it on and off.
class LightSource : public DefaultActionObject
{
public:
	LightSource();
	~LightSource() override;

	LightSource(const LightSource&) = delete;
	LightSource& operator=(const LightSource&) = delete;

	/// Reads its "LensFlare"; the light starts on.
	bool init() override;
	engine::Node* getMainNode() override;
	bool createView() override;
	int getType() override;
	void addViewToLayer() override;

	virtual bool isLightOn() { return true; }
	virtual bool isFlickerActive() { return false; }
	virtual bool isFlickering() { return false; }
	/// Where the light is on screen (world space of the level's layers).
	virtual engine::Vec2 getLightPosition();
	/// Keeps the anchor on the main body.
	virtual void update(float dt);

	/// Fades the rings in or out.
	void setLightOn(bool on);
	bool getLightOnFlag() const { return _lightOn; }
	LensFlareSettings* getLensFlare() const { return _lensFlare.get(); }
	engine::Node* getAnchorNode() const { return _anchorNode; }

	// IAction
	bool start() override;
	bool stop() override;

	// ProcessingSwitchable: the rings of a lit light follow the sector being switched.
	void enableProcessing(std::string group, float value) override;
	void disableProcessing(std::string group, float value) override;

private:
	void readLensFlare();
	void setRingsVisible(bool visible);

	std::unique_ptr<LensFlareSettings> _lensFlare;
	engine::Node* _anchorNode = nullptr;
	bool _lightOn = true;
};
