#include "level/world/BaseLevelWorld.h"

#include "app/state/GameSettings.h"
#include "content/WorldContent.h"
#include "engine/base/Director.h"
#include "level/world/EffectsLayer.h"
#include "level/world/LayerNames.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldSoundHelper.h"
#include "media/vibration/VibrationHelper.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "level/world/effects/ContentLayer.h"
#include "world/objects/BaseWorldObject.h"

std::function<engine::Node*(BaseLevelWorld* world)> BaseLevelWorld::debugLayerFactory;

BaseLevelWorld::BaseLevelWorld(WorldContent* content)
	: _worldContent(content)
{
}

BaseLevelWorld::~BaseLevelWorld()
{
	// The driver steps the physics world and hooks its listeners into it: it must let go first.
	if (_contentUser && _contentUser->getParent() == this)
		removeChild(_contentUser, true);
	_contentUser = nullptr;
	// Children that are world objects too (the HUD) hand their sounds back to the helpers on
	// destruction, so they go now, while the helpers and the content are still here.
	removeAllChildrenWithCleanup(true);
	_layers.clear();
	_debugLayer = nullptr;
	_effectsLayer = nullptr;
	_contentLayer = nullptr;
	_shaderEffectHelper = nullptr;
	_mainLayer = nullptr;
	// Objects before the helpers: their sound commands give their sounds back to the sound helper.
	delete _worldContent;
	_worldContent = nullptr;
	if (_ownVibrationHelper && _vibrationHelper == _ownVibrationHelper.get())
		_vibrationHelper = nullptr;
	_ownVibrationHelper.reset();
	if (_ownSoundHelper && _worldSoundHelper == _ownSoundHelper.get())
		_worldSoundHelper = nullptr;
	_ownSoundHelper.reset();
}

bool BaseLevelWorld::init()
{
	if (!engine::Layer::init())
		return false;
	setName("BaseLevelWorld");
	_ownSoundHelper = std::make_unique<WorldSoundHelper>(this);
	_worldSoundHelper = _ownSoundHelper.get();
	_ownVibrationHelper = std::make_unique<VibrationHelper>(this);
	_vibrationHelper = _ownVibrationHelper.get();

	createLayers();

	engine::Layer* hud = engine::Layer::create();
	registerLayer(LayerNames::kHud, hud, true, 999);

	// A level starts silent; the level's master fade-in brings the bus back up.
	if (SoundManager* sounds = SoundManager::getInstance())
		if (GameSoundEngine* soundEngine = sounds->getEngine())
			soundEngine->setBusVolume("MainBus", 0.0f);

	addObjectsToWorld();
	// The developer overlay ("-dl"), hidden until the debug views show it.
	if (GameSettings::getInstance()->isDebugMode() && debugLayerFactory && (_debugLayer = debugLayerFactory(this)) != nullptr)
	{
		getLayer(LayerNames::kHud)->addChild(_debugLayer, 1000);
		_debugLayer->setVisible(false);
	}
	scheduleUpdate();
	if (_shaderEffectHelper)
		_shaderEffectHelper->setValue(CommonShaderEffectHelper::Parameter::Blur, defaultBlur);
	return true;
}

void BaseLevelWorld::createLayers()
{
	ContentLayer* contentLayer = ContentLayer::create();
	if (!contentLayer)
		return;
	_contentLayer = contentLayer;
	engine::Layer* contentParent = engine::Layer::create();
	engine::Layer* mainLayer = engine::Layer::create();
	_mainLayer = mainLayer;

	mainLayer->setName(LayerNames::kMainLayer);
	contentParent->addChild(mainLayer);
	contentParent->setName(LayerNames::kContentParent);
	contentLayer->addChild(contentParent);

	registerLayer(LayerNames::kContentParent, contentParent, false, 0);
	registerLayer(LayerNames::kMainLayer, mainLayer, false, 0);
	registerLayer(LayerNames::kContentParentParent, contentLayer, true, 0);

	createShaderEffect();

	_effectsLayer = EffectsLayer::create();
	if (_effectsLayer)
	{
		contentLayer->addChild(_effectsLayer, 998);
		registerLayer(LayerNames::kEffectsLayer, _effectsLayer, false, 0);
	}
}

void BaseLevelWorld::createShaderEffect()
{
	if (!_contentLayer)
		return;
	_shaderEffectHelper = new CommonShaderEffectHelper();
	_shaderEffectHelper->init();
	_shaderEffectHelper->setOrder(1);
	_contentLayer->addEffectHelper(_shaderEffectHelper);
	_contentLayer->setEffectsEnabled(GameSettings::getInstance()->useShaderEffects());
}

void BaseLevelWorld::addObjectsToWorld()
{
	if (!_worldContent)
		return;
	// A copy: an object may add further objects while it joins.
	const std::vector<WorldObject*> objects = _worldContent->getObjects();
	for (WorldObject* object : objects)
	{
		// Plain scene parts (a loose body, an image alone) have nothing to show or wire.
		if (auto* worldObject = dynamic_cast<BaseWorldObject*>(object))
			worldObject->addToWorld(this);
	}
}

void BaseLevelWorld::registerLayer(const std::string& name, engine::Node* layer, bool addAsChild, int zOrder)
{
	if (addAsChild && layer)
	{
		layer->setName(name);
		addChild(layer, zOrder);
	}
	_layers[name] = layer;
}

engine::Node* BaseLevelWorld::getLayer(const std::string& name)
{
	return _layers[name];
}

void BaseLevelWorld::setDebugLayerVisible(bool visible)
{
	if (_debugLayer)
		_debugLayer->setVisible(visible);
}

void BaseLevelWorld::toggleDebugLayer()
{
	if (_debugLayer)
		_debugLayer->setVisible(!_debugLayer->isVisible());
}

void BaseLevelWorld::update(float dt)
{
	engine::Layer::update(dt);
	if (_worldSoundHelper)
		_worldSoundHelper->update(dt);
	if (_vibrationHelper)
		_vibrationHelper->update(dt);
}

void BaseLevelWorld::captureCamera(const engine::Vec2& position, float rotation, float zoom)
{
	_previousCameraPosition = _currentCameraPosition;
	_previousCameraRotation = _currentCameraRotation;
	_previousCameraZoom = _currentCameraZoom;
	_currentCameraPosition = position;
	_currentCameraRotation = rotation;
	_currentCameraZoom = zoom;
}

void BaseLevelWorld::seedCamera(const engine::Vec2& position, float rotation, float zoom)
{
	_previousCameraPosition = _currentCameraPosition = position;
	_previousCameraRotation = _currentCameraRotation = rotation;
	_previousCameraZoom = _currentCameraZoom = zoom;
}

void BaseLevelWorld::updateCamera(float alpha)
{
	const float beta = 1.0f - alpha;
	_cameraZoom = _previousCameraZoom * beta + _currentCameraZoom * alpha;
	// Linear in degrees on purpose: the camera never wraps its angle, so neither does the blend.
	_cameraRotation = _previousCameraRotation * beta + _currentCameraRotation * alpha;
	_cameraPosition.x = _currentCameraPosition.x * alpha + _previousCameraPosition.x * beta;
	_cameraPosition.y = _currentCameraPosition.y * alpha + _previousCameraPosition.y * beta;
	if (!_mainLayer)
		return;
	if (engine::Node* contentParent = _mainLayer->getParent())
	{
		contentParent->setScale(_cameraZoom);
		contentParent->setRotation(_cameraRotation);
	}
	const engine::Size& window = engine::Director::getInstance()->getWinSize();
	_mainLayerPosition = engine::Vec2(window.width * 0.5f - _cameraPosition.x, window.height * 0.5f - _cameraPosition.y);
	_mainLayer->setPosition(_mainLayerPosition);
}
