#pragma once

#include "player/contracts/PlayerLookout.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TelescopeHost;
class LogicHandler;
class Player;
class PlayerStateController;
class SmoothCameraPoint;
class TelescopeCameraHandler;
class TelescopeLayerParameters;

/// A telescope on a stand: the player looks through it and the camera flies out to the level's
/// telescope camera point while the far scenery comes closer.
class Telescope final : public DefaultWorldObject,
                        public InteractionActionObject,
                        public LogicEntity,
                        public PlayerLookout
{
public:
	Telescope();
	~Telescope() override;
	Telescope(const Telescope&) = delete;
	Telescope& operator=(const Telescope&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// Starts looking unless it already looks or the camera has not come back yet.
	bool onPlayerAction() override;
	void startLooking() override;
	void stopLooking() override;
	/// The telescope's camera handler becomes the level's current one, remembering the old one.
	void switchCameraHandler();
	/// Each layer record drives the platformer layer of its name.
	void bindParallaxLayers();

	void fixedUpdate(float step) override;

	// IStateble: {"PlayerAction": looking}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Whether the camera is back from a look (its zoom at least 0.95).
	bool isCameraBack() const;
	/// The zoom the level's camera last captured.
	float getViewZoom() const override;
	/// The camera point's "PositionTime": how long the view flies out.
	float getZoomTime() const override;

	void setLevelLogic(TelescopeHost* logic) { _levelLogic = logic; }
	TelescopeHost* getLevelLogic() const { return _levelLogic; }
	void setPlayer(Player* player) { _player = player; }
	TelescopeCameraHandler* getCameraHandler() const { return _cameraHandler; }
	SmoothCameraPoint* getCameraPoint() const { return _cameraPoint; }
	bool isLooking() const override { return _looking; }
	float getLookTime() const override { return _lookTime; }
	bool isRestorePending() const { return _restorePending; }
	float getPulseTime() const { return _pulseTime; }
	float getPulseDelta() const { return _pulseDelta; }
	const std::vector<std::unique_ptr<TelescopeLayerParameters>>& getLayers() const { return _layers; }

	/// Called with the telescope's id ("GlobalID", else its name) when the player starts looking through it.
	std::function<void(const std::string&)> usedCallback;
	/// Called when the player stops looking.
	std::function<void()> finishedCallback;
	/// Makes the player's state while looking through this telescope; without it the player's
	/// state is left as it is.
	static std::function<PlayerStateController*(Telescope*)> lookingStateFactory;

private:
	TelescopeHost* _levelLogic = nullptr;
	TelescopeCameraHandler* _cameraHandler = nullptr;
	LogicHandler* _previousHandler = nullptr;
	SmoothCameraPoint* _cameraPoint = nullptr;
	Player* _player = nullptr;
	bool _handlerGiven = false;
	bool _looking = false;
	float _lookTime = 0.0f;
	bool _restorePending = false;
	/// Seconds of the layers' glide back still to run, however soon the view is back.
	float _zoomOutLeft = 0.0f;
	float _pulseTime = 0.0f;
	float _pulseDelta = 0.0f;
	std::vector<std::unique_ptr<TelescopeLayerParameters>> _layers;
};
