#pragma once

class LogicHandler;
class ProcessingObjectsManager;

/// The level as a telescope sees it: whose camera handler runs, and the objects that keep
/// working while the player looks.
class TelescopeHost
{
public:
	virtual LogicHandler* getCameraHandler() const = 0;
	/// The handler that moves the camera from now on (null: none).
	virtual void setCameraHandler(LogicHandler* handler) = 0;
	virtual ProcessingObjectsManager* getProcessingManager() const = 0;

protected:
	~TelescopeHost() = default;
};
