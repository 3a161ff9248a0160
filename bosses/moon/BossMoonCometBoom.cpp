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
	_mainBody->SetTransform(b2Vec2(x, y), angle);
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
