#pragma once

#include "world/entities/LogicHandler.h"

#include <set>
#include <vector>

class GravityPoint;
class GravityPointApplicableObject;

/// Tells a gravity point and the objects that care when one of them enters or leaves its range.
class GravityHandler final : public LogicHandler
{
public:
	GravityHandler(GravityPoint* point, std::vector<GravityPointApplicableObject*> objects);

	GravityHandler(const GravityHandler&) = delete;
	GravityHandler& operator=(const GravityHandler&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float dt) override;

	bool isInside(GravityPointApplicableObject* object) const { return _inside.count(object) != 0; }

private:
	GravityPoint* _point;
	std::vector<GravityPointApplicableObject*> _objects;
	std::set<GravityPointApplicableObject*> _inside;
};
