#pragma once

#include "engine/math/Vec2.h"
#include "engine/nodes/Layer.h"
#include "media/sound/WorldLayers.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class BaseLevelLogic;
class CommonShaderEffectHelper;
class ContentLayer;
class EffectsLayer;
class VibrationHelper;
class WorldContent;
class WorldSoundHelper;

/// The display root of a running level: owns the level's loaded content, holds the named layers
/// its objects, effects and HUD go into, and places the layer tree from the camera every frame.
class BaseLevelWorld : public engine::Layer, public WorldLayers
{
public:
	/// Takes the content over (null for a world with nothing loaded).
	explicit BaseLevelWorld(WorldContent* content = nullptr);
	/// The children go first (while the helpers and content are there), then the content
	/// (objects, then the physics world), then the helpers.
	~BaseLevelWorld() override;

	BaseLevelWorld(const BaseLevelWorld&) = delete;
	BaseLevelWorld& operator=(const BaseLevelWorld&) = delete;

	/// Builds the layers, the HUD layer and the helpers, and puts every world object into the world.
	bool init() override;
	/// Places the level's positional sounds, then drives its pad vibrations, for the frame.
	void update(float dt) override;

	virtual WorldContent* getWorldContent() { return _worldContent; }
	virtual void createLayers();
	virtual void addObjectsToWorld();
	virtual engine::Node* getNode() { return this; }
	/// The layer registered under the name, or null; an unknown name stays in the map, empty,
	/// until a layer of that name is registered.
	engine::Node* getLayer(const std::string& name) override;
	virtual void setDebugLayerVisible(bool visible);
	virtual void toggleDebugLayer();
	/// The content layer's full-screen common effect, drawn when the graphics preset asks for it.
	virtual void createShaderEffect();

	/// Stores the layer under the name (replacing an earlier one); with addAsChild it is also
	/// named so and added to the world with the z order.
	void registerLayer(const std::string& name, engine::Node* layer, bool addAsChild = false, int zOrder = 0);

	/// Blends the camera view of the last two fixed steps by alpha (0 the previous one, 1 the last)
	/// and applies it: zoom and turn to "ContentParent", the translation to "MAIN_LAYER".
	void updateCamera(float alpha);
	/// The camera writes each fixed step's view here; the current one becomes the previous one.
	void captureCamera(const engine::Vec2& position, float rotation, float zoom);
	/// Puts both the previous and the current view to one view (level start, teleports).
	void seedCamera(const engine::Vec2& position, float rotation, float zoom);

	engine::Vec2 getCameraPosition() const { return _cameraPosition; }
	engine::Vec2 getMainLayerPosition() const { return _mainLayerPosition; }
	float getCameraRotation() const { return _cameraRotation; }
	float getCameraZoom() const { return _cameraZoom; }
	/// The zoom of the newest captured view, before any blending.
	float getCapturedCameraZoom() const { return _currentCameraZoom; }

	WorldSoundHelper* getWorldSoundHelper() const { return _worldSoundHelper; }
	VibrationHelper* getVibrationHelper() const { return _vibrationHelper; }

	BaseLevelLogic* getLevelLogic() const { return _levelLogic; }
	void setLevelLogic(BaseLevelLogic* logic) { _levelLogic = logic; }
	/// A child that uses the content (the level's driver) and must go before the content does.
	void setContentUser(engine::Node* node) { _contentUser = node; }

	engine::Node* getDebugLayer() const { return _debugLayer; }
	EffectsLayer* getEffectsLayer() const { return _effectsLayer; }
	ContentLayer* getContentLayer() const { return _contentLayer; }
	/// Animates the content layer's common effect (null when the world has none).
	CommonShaderEffectHelper* getShaderEffectHelper() const { return _shaderEffectHelper; }
	engine::Node* getMainLayer() const { return _mainLayer; }
	const std::map<std::string, engine::Node*>& getLayers() const { return _layers; }

	/// The blur of the content layer's common effect in this level.
	float defaultBlur = 3.0f;

	/// Makes the developer overlay of a world in debug mode. The overlay belongs to the debug
	/// tools above the level, so the game installs this at start-up; empty: no overlay.
	static std::function<engine::Node*(BaseLevelWorld* world)> debugLayerFactory;

protected:
	engine::Node* _debugLayer = nullptr;
	EffectsLayer* _effectsLayer = nullptr;
	std::map<std::string, engine::Node*> _layers;
	BaseLevelLogic* _levelLogic = nullptr;
	WorldContent* _worldContent = nullptr;
	ContentLayer* _contentLayer = nullptr;
	WorldSoundHelper* _worldSoundHelper = nullptr;
	VibrationHelper* _vibrationHelper = nullptr;
	engine::Node* _mainLayer = nullptr;
	engine::Vec2 _mainLayerPosition;
	engine::Vec2 _previousCameraPosition;
	engine::Vec2 _currentCameraPosition;
	engine::Vec2 _cameraPosition;
	float _previousCameraRotation = 0.0f;
	float _currentCameraRotation = 0.0f;
	float _cameraRotation = 0.0f;
	float _previousCameraZoom = 0.0f;
	float _currentCameraZoom = 0.0f;
	float _cameraZoom = 1.0f;
	/// Owned by the content layer's chain.
	CommonShaderEffectHelper* _shaderEffectHelper = nullptr;

private:
	/// The helpers this world made in init; a subclass may put its own in the pointers above.
	std::unique_ptr<WorldSoundHelper> _ownSoundHelper;
	std::unique_ptr<VibrationHelper> _ownVibrationHelper;
	engine::Node* _contentUser = nullptr;
};
