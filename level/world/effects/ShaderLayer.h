#pragma once

#include "engine/nodes/Layer.h"
#include "engine/renderer/CustomCommand.h"

#include <vector>

namespace engine
{
class RenderTexture;
}
class EffectHelper;
class EffectSprite;

/// A layer that can draw its children into a window-sized picture and show it through a chain
/// of shader effects, each animated by its helper; with the effects off it draws plainly.
class ShaderLayer : public engine::Layer
{
public:
	/// One link of the chain.
	struct Entry
	{
		EffectHelper* helper = nullptr;
		engine::RenderTexture* renderTexture = nullptr;
		EffectSprite* sprite = nullptr;
		int order = 0;
	};

	static ShaderLayer* create();

	ShaderLayer(const ShaderLayer&) = delete;
	ShaderLayer& operator=(const ShaderLayer&) = delete;

	/// Becomes the settings' live shader layer, so a preset change reaches it.
	bool init() override;
	void setContentSize(const engine::Size& size) override;
	void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
	/// Every enabled helper, also while the effects are off.
	void update(float dt) override;

	/// Takes the helper over and puts it into the chain by its order. A helper without an
	/// effect, or a picture that cannot be made, stays out of the drawing but is still updated.
	void addEffectHelper(EffectHelper* helper);
	/// Draws the layer through the chain once now, effects forced on, so the last sprite holds
	/// this frame (the pause menu's backdrop).
	void renderNow();

	virtual engine::RenderTexture* getLastRenderTexture();
	virtual EffectSprite* getLastEffectSprite();

	void setEffectsEnabled(bool enabled) { _effectsEnabled = enabled; }
	bool isEffectsEnabled() const { return _effectsEnabled; }
	const std::vector<Entry>& getEntries() const { return _entries; }

	/// The options changed the graphics preset: the live shader layer follows at once.
	static void applyGraphicsPreset();

protected:
	ShaderLayer() = default;
	~ShaderLayer() override;

	bool _effectsEnabled = false;
	std::vector<Entry> _entries;
	engine::CustomCommand _beginCommand;
	engine::CustomCommand _endCommand;
	int _savedScissorTest = 0;

private:
	std::vector<const Entry*> activeEntries() const;
};
