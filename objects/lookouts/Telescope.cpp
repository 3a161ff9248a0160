/*
 * Lets the player look through a telescope by lending the level a different camera handler,
 * zooming the parallax layers and pausing the processed objects. A look starts in onPlayerAction
 * or startLooking and ends in stopLooking, which returns the handler at once but leaves the
 * objects paused. fixedUpdate resumes them when the camera's zoom is back, and meanwhile drives
 * the layers. init must come before createView, which hands the pulse values read there to the
 * camera handler.
 */
#include "objects/lookouts/Telescope.h"

#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "objects/lookouts/TelescopeHost.h"
#include "level/world/BaseLevelWorld.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"
#include "player/states/scripted/PlayerLookingTelescopeController.h"
#include "view/camera/SmoothCameraPoint.h"
#include "view/camera/TelescopeCameraHandler.h"
#include "view/parallax/TelescopeLayerParameters.h"
#include "world/entities/EntityManager.h"
#include "world/entities/ProcessingObjectsManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/WorldObjectProperties.h"

#include <json/value.h>

namespace
{
// The camera counts as back from a look from this zoom on.
constexpr float kCameraBackZoom = 0.95f;
constexpr float kZoomOutTime = 0.5f;

float numberOr(const Json::Value& object, const char* key, float fallback)
{
	// Expects a JSON object; init checks that before calling.
	return object.isMember(key) && object[key].isNumeric() ? object[key].asFloat() : fallback;
}
} // namespace

// Static, so replacing it changes the player state for every telescope.
std::function<PlayerStateController*(Telescope*)> Telescope::lookingStateFactory = [](Telescope* telescope) {
	return new PlayerLookingTelescopeController(telescope);
};

Telescope::Telescope() = default;

Telescope::~Telescope()
{
	// Once the level ran the handler, the level deletes it.
	if (!_handlerGiven)
		delete _cameraHandler;
}

bool Telescope::init()
{
	const bool ok = DefaultWorldObject::init();
	const Json::Value& properties = getCustomProperties();
	if (!properties.isObject())
		return ok;
	_pulseTime = numberOr(properties, "PulseScaleCameraTime", 0.0f);
	_pulseDelta = numberOr(properties, "PulseScaleDelta", 0.0f);
	const Json::Value& layers = properties["ParallaxLayerParameters"];
	if (layers.isArray())
		for (const Json::Value& item : layers)
		{
			if (!item.isObject())
			{
				Logger::getInstance()->log("Telescope " + getName() + " skips a parallax layer record that is no object");
				continue;
			}
			// Records that fail to load are left out, so _layers holds no null entries and the
			// loops over it need no check.
			if (TelescopeLayerParameters* record = TelescopeLayerParameters::load(item))
				_layers.emplace_back(record);
		}
	return ok;
}

bool Telescope::createView()
{
	DefaultWorldObject::createView();
	// Made only once, so another call keeps a handler the level may already be using.
	if (!_cameraHandler)
		_cameraHandler = new TelescopeCameraHandler(this);
	_cameraHandler->setPulse(_pulseTime, _pulseDelta);
	WorldContent* content = getWorld() ? getWorld()->getWorldContent() : nullptr;
	// Without it nobody can look through the telescope.
	_cameraPoint = dynamic_cast<SmoothCameraPoint*>(
		content ? content->findObjectByName("TelescopeCameraPoint", getBaseTypeName()) : nullptr);
	if (_cameraPoint)
		_cameraPoint->setRadialPositioning(false);
	EntityManager::getInstance()->add(this);
	return true;
}

int Telescope::getType()
{
	return ObjectType::Telescope;
}

float Telescope::getViewZoom() const
{
	return getWorld() ? getWorld()->getCapturedCameraZoom() : 0.0f;
}

bool Telescope::isCameraBack() const
{
	// A zoom of 0.96 counts as back and 0.9 does not. Without a world the zoom reads 0, so the
	// telescope then refuses the player.
	return getViewZoom() >= kCameraBackZoom;
}

float Telescope::getZoomTime() const
{
	return _cameraPoint ? _cameraPoint->getPositionTime() : 0.0f;
}

bool Telescope::onPlayerAction()
{
	if (_looking || !isCameraBack() || !_cameraPoint)
		return false;
	if (_player && lookingStateFactory)
		_player->setState(lookingStateFactory(this));
	startLooking();
	// Counted by its own id: telescopes of different levels often share a name.
	if (usedCallback)
	{
		const std::string guid = getMainProperties() ? getMainProperties()->getGlobalId() : std::string();
		usedCallback(guid.empty() ? getName() : guid);
	}
	// Read after the callback, so a callback that ends the look makes this return false.
	return _looking;
}

void Telescope::startLooking()
{
	// Without its camera point the telescope has nowhere to look.
	if (!_cameraPoint)
		return;
	for (const auto& layer : _layers)
		layer->startZoomIn(getZoomTime());
	switchCameraHandler();
	_looking = true;
	_lookTime = 0.0f;
	// Cancels the resume left over from an earlier look; otherwise fixedUpdate could switch
	// processing back on in the middle of this one.
	_restorePending = false;
	if (ProcessingObjectsManager* processing = _levelLogic ? _levelLogic->getProcessingManager() : nullptr)
		processing->setProcessingEnabled(false);
}

void Telescope::switchCameraHandler()
{
	// If the telescope's handler is already current, going on would store it as its own
	// predecessor, and stopLooking would have nothing else to return to.
	if (!_levelLogic || !_cameraHandler || _levelLogic->getCameraHandler() == _cameraHandler)
		return;
	// Stays set for good, even after the handler is swapped back, because it settles who deletes
	// the handler.
	_handlerGiven = true;
	_previousHandler = _levelLogic->getCameraHandler();
	_levelLogic->setCameraHandler(_cameraHandler);
}

void Telescope::stopLooking()
{
	for (const auto& layer : _layers)
		layer->startZoomOut(kZoomOutTime);
	// Restores the old handler only while ours is still current, so one installed by someone else
	// in the meantime is not overwritten.
	if (_levelLogic && _cameraHandler && _levelLogic->getCameraHandler() == _cameraHandler)
		_levelLogic->setCameraHandler(_previousHandler);
	if (_player)
		_player->setState(new StandingStateController());
	_lookTime = 0.0f;
	_looking = false;
	// Processing is not resumed here: the view is still zoomed, and fixedUpdate waits for it to
	// return.
	_restorePending = true;
	_zoomOutLeft = kZoomOutTime;
	if (finishedCallback)
		finishedCallback();
}

void Telescope::bindParallaxLayers()
{
	for (const auto& layer : _layers)
		layer->bind(getWorld());
}

void Telescope::fixedUpdate(float step)
{
	if (_looking)
		_lookTime += step;
	// With no resume pending this counts as back without asking the camera, so an idle telescope
	// doesn't update its layers.
	const bool cameraBack = !_restorePending || isCameraBack();
	// The layers glide back over their whole zoom-out even when the view is back sooner, or they
	// would stay halfway through the telescope's view.
	if (_looking || !cameraBack || _zoomOutLeft > 0.0f)
		for (const auto& layer : _layers)
			layer->update(step);
	// Counted down after the layers were updated, so they also receive the last step. With steps
	// of 1/60 the 0.5 seconds take about 30 updates. A new look pauses the count, and stopLooking
	// sets it afresh.
	if (!_looking && _zoomOutLeft > 0.0f)
		_zoomOutLeft -= step;
	if (_restorePending && cameraBack)
	{
		if (ProcessingObjectsManager* processing = _levelLogic ? _levelLogic->getProcessingManager() : nullptr)
			processing->setProcessingEnabled(true);
		_restorePending = false;
	}
}

ObjectState* Telescope::save()
{
	Json::Value state(Json::objectValue);
	state["PlayerAction"] = _looking;
	return new ObjectState(state, &getStateKey());
}

bool Telescope::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject() && value["PlayerAction"].isBool())
		_looking = value["PlayerAction"].asBool();
	return true;
}
