#include "bosses/moon/BossMoonCometBoom.h"

#include "bosses/moon/BossMoonCometBoomDamageInfo.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

namespace
{
constexpr int kBossMoonCometBoomType = 55;
} // namespace

bool BossMoonCometBoom::init()
{
	const bool ok = DefaultWorldObject::init();
	_mainBody = getBodyInfo("MainBody").first;
	AttackFixtureCheck::check(*this);
	return ok;
}

bool BossMoonCometBoom::createView()
{
	DefaultWorldObject::createView();
	disarm();
	return true;
}

int BossMoonCometBoom::getType()
{
	return kBossMoonCometBoomType;
}

DamageInfo* BossMoonCometBoom::getDamageInfo(DamageItem*)
{
	return new BossMoonCometBoomDamageInfo(_harmless ? 0.0f : 1.0f);
}

void BossMoonCometBoom::place(float x, float y, float angle)
{
	if (!_mainBody)
		return;
	// The blast is a sensor, and a sensor strikes only as a touch begins: a hero who stood in the
	// dust of the last blast would never be touched anew by this one. Set down afresh, the blast
	// begins its touches again.
	const bool enabled = _mainBody->IsEnabled();
	if (enabled)
		_mainBody->SetEnabled(false);
	_mainBody->SetTransform(b2Vec2(x, y), angle);
	if (enabled)
		_mainBody->SetEnabled(true);
	resetBodyInterpolation(BodyUserData::of(_mainBody));
}

void BossMoonCometBoom::explode()
{
	_harmless = false;
	if (_particles && _mainBody)
	{
		_particles->setPosition(_mainBody->GetPosition(), _mainBody->GetAngle());
		_particles->emit(1.0f);
	}
}

void BossMoonCometBoom::disarm()
{
	_harmless = true;
}
