#pragma once

#include "view/camera/BaseCameraHandler.h"
#include "view/camera/CameraSubject.h"
#include "view/camera/CameraView.h"

#include <vector>

class BaseCameraPoint;

/// A camera handler that runs the camera node's view through a list of camera points, kept in
/// ascending Order, once per fixed step, and writes the result back to the node.
class CameraPointsHandler : public BaseCameraHandler
{
public:
	using Points = std::vector<BaseCameraPoint*>;

	CameraPointsHandler(WorldCamera* worldCamera, engine::Node* cameraNode);
	~CameraPointsHandler() override;

	/// Appends, then sorts by Order; equal Orders keep the order of adding.
	virtual void addCameraPoint(BaseCameraPoint* point);
	/// addCameraPoint for each, in range order.
	virtual void addCameraPoints(Points::const_iterator first, Points::const_iterator last);
	/// Drops the first entry equal to the point; one not in the list changes nothing.
	virtual void removeCameraPoint(BaseCameraPoint* point);

	void addCameraPoints(const Points& points) { addCameraPoints(points.begin(), points.end()); }
	const Points& getCameraPoints() const { return _cameraPoints; }

protected:
	/// The node's view, through every point in list order (each sees the previous one's result).
	CameraView runPointPass(const CameraSubject& subject) const;
	/// Scale, then position, then rotation.
	void writeView(const CameraView& view);

	CameraView readView() const;

	Points _cameraPoints;
};
