/*
 * Turns a per-frame inside test into single enter and exit calls. _inside remembers who was in the
 * point at the last update, so only a change is reported, to the object first and then to the
 * point.
 */
#include "level/handlers/GravityHandler.h"

#include "objects/GravityPoint.h"
#include "world/objects/GravityPointApplicableObject.h"

GravityHandler::GravityHandler(GravityPoint* point, std::vector<GravityPointApplicableObject*> objects)
	: _point(point)
	, _objects(std::move(objects))
{
}

void GravityHandler::update(float)
{
	if (!_point)
		return;
	for (GravityPointApplicableObject* object : _objects)
	{
		const bool inside = object->isInGravityPoint(_point);
		const bool known = _inside.count(object) != 0;
		if (inside && !known)
		{
			object->onEnterGravityPoint(_point);
			_point->onObjectEnter(object);
			_inside.insert(object);
		}
		else if (!inside && known)
		{
			object->onExitGravityPoint(_point);
			_point->onObjectExit(object);
			_inside.erase(object);
		}
	}
}
