#pragma once

#include "level/world/EffectHelper.h"
#include "app/state/IStateble.h"

#include <box2d/b2_math.h>

#include <string>

class LightSource;
struct LensFlareSettings;

/// Draws a light's lens flare in the effects layer: the rings follow the line from the light
/// to a point low in the middle of the screen, fading with distance and under covering objects.
class LensFlareEffecHelper final : public EffectHelper, public IStateble
{
public:
	explicit LensFlareEffecHelper(LightSource* light);

	LensFlareEffecHelper(const LensFlareEffecHelper&) = delete;
	LensFlareEffecHelper& operator=(const LensFlareEffecHelper&) = delete;

	/// A sprite per ring, invisible, in the helper's layer.
	void init() override;
	/// The flare step of the frame.
	void update(float dt) override;

	void setLensesVisible(bool visible);
	/// Whether an object of the effects layer's overlap set covers the point (metres).
	bool isOverlapped(const b2Vec2& point);
	bool areRingsVisible() const { return _ringsVisible; }

	// IStateble: whether the rings were shown.
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	/// Hides every ring; the next step shows them again where the light can be seen.
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

private:
	LightSource* _light;
	LensFlareSettings* _settings;
	bool _ringsVisible = true;
	std::string _stateKey;
};
