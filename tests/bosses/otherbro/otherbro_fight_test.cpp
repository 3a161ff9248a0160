#include "../BossTestSupport.h"

#include "bosses/bombs/BossOtherBombCodes.h"
#include "bosses/bombs/BossOtherBombHandler.h"
#include "bosses/otherbro/OtherBroBattleHandler.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"
#include "engine/base/RandomHelper.h"
#include "player/PlayerSkinMode.h"
#include "player/PlayerStateTypeId.h"
#include "support/PlayReportProbe.h"
#include "world/movement/BodyMovementController.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace bosstest;

namespace
{
constexpr float kRadius = 10.0f;

/// A point on the planet's surface, angle in radians clockwise from the top.
b2Vec2 onPlanet(float angle, float height)
{
	return (kRadius + height) * b2Vec2(std::sin(angle), std::cos(angle));
}

/// The player with his shovel and the other brother with his sword on a small planet.
SceneBuilder fightScene()
{
	SceneBuilder scene;
	scene.setRadialGravity(b2Vec2(0.0f, 0.0f), -15.0f);
	const int planet = scene.addBody(0, b2Vec2(0.0f, 0.0f), "planet");
	Json::Value& ground = scene.addCircle(planet, kRadius, 0.0f);
	ground["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(ground, "IsGround", true);
	SceneBuilder::setStringProperty(ground, "GroundSurfaceType", "GRASS");
	SceneBuilder::setPart(scene.body(planet), "Planet", 0, "MainBody", "Planet_0");

	addRealPlayer(scene, onPlanet(0.0f, 0.85f), 0.0f, true);
	const int shovel = scene.addBody(1, onPlanet(0.05f, 0.85f), "shovel");
	Json::Value& blade = scene.addBox(shovel, 0.15f, 0.5f, 0.0f);
	blade["sensor"] = true;
	blade["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(blade, "DamageFixture", true);
	setFixturePart(blade, "Player", 0, "Shovel");
	SceneBuilder::setPart(scene.body(shovel), "Player", 0, "ShovelBody");

	const float at = 0.5f;
	const int bro = scene.addBody(2, onPlanet(at, 0.85f), "OtherBro", -at);
	SceneBuilder::setPart(scene.body(bro), "OtherBro", 30, "MainBody", "OtherBro_30");
	scene.body(bro)["fixedRotation"] = true;
	Json::Value& body = scene.addBox(bro, 0.35f, 0.8f, 1.0f);
	body["filter-groupIndex"] = 1;
	SceneBuilder::setFloat(body, "friction", 0.0f);
	SceneBuilder::setBoolProperty(body, "Damageable", true);
	setFixturePart(body, "OtherBro", 30, "Main");
	Json::Value& image = scene.addImage(bro, "", 5.0f, "Other");
	SceneBuilder::setPart(image, "OtherBro", 30, "Other");
	SceneBuilder::setStringProperty(image, "AnimationFile", "OtherBro/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "StandEmptyNormal");
	SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
	const int sword = scene.addBody(1, onPlanet(at, 0.85f), "OtherBroSword", -at);
	SceneBuilder::setPart(scene.body(sword), "OtherBro", 30, "SwordBody", "OtherBroSword_30");
	Json::Value& edge = scene.addBox(sword, 0.1f, 0.6f, 0.0f);
	edge["sensor"] = true;
	edge["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(edge, "DamageFixture", true);
	setFixturePart(edge, "OtherBro", 30, "Sword");
	for (int i = 0; i < 2; ++i)
		addBomb(scene, onPlanet(-1.0f - 0.3f * i, 3.0f), 40 + i, "Bomb" + std::to_string(i));
	return scene;
}

/// The player's hands on the keys: walk to the boss, face him, swing; a thrown player waits.
class FightInput final
{
public:
	explicit FightInput(Player* player) : _player(player) {}

	void step(b2Body* boss)
	{
		const PlayerStateTypeId state = _player->getStateType();
		if (_player->isLying() || _player->isFalling() || !boss->IsEnabled())
		{
			release();
			return;
		}
		const int side = _player->getDirectionTo(boss);
		const float gap = std::fabs(_player->getMainBody()->GetLocalPoint(boss->GetPosition()).x);
		if (gap > 1.3f || (side != 0 && side != _player->getFacing()))
		{
			hold(side == 1 ? 1 : 2);
			return;
		}
		release();
		// Too close for a swing to come in from outside: jump back first.
		if (gap < 0.8f && state == PlayerStateTypeId::Standing)
		{
			_player->dodgeBack();
			return;
		}
		if (_attackHeld)
		{
			_player->stopWeakAttack();
			_attackHeld = false;
		}
		else if (state == PlayerStateTypeId::Standing)
		{
			_player->weakAttack();
			_attackHeld = true;
		}
	}

private:
	void hold(int direction)
	{
		// A press a busy state did not take is pressed again once he stands.
		if (direction == _held && _player->getStateType() != PlayerStateTypeId::Standing)
			return;
		release();
		_held = direction;
		if (direction == 1)
			_player->moveLeft(1.0f);
		else
			_player->moveRight(1.0f);
	}

	void release()
	{
		if (_held == 1)
			_player->stopMoveLeft();
		else if (_held == 2)
			_player->stopMoveRight();
		_held = 0;
	}

	Player* _player;
	int _held = 0;
	bool _attackHeld = false;
};
} // namespace

// The whole fight with the game's player: his swings reach the boss through the damage contacts,
// the battle handler runs the three phases, and at the end the boss lies dead. The player is
// made immune so the run never ends early; the draws come from a fixed seed.
TEST(OtherBroFightTest, ThePlayerBeatsHimThroughAllThreePhases)
{
	engine::RandomHelper::seed(21);
	PlayReportProbe report;
	Level level(fightScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	auto* player = level.find<Player>("Player");
	ASSERT_NE(nullptr, bro);
	ASSERT_NE(nullptr, player);
	ASSERT_FALSE(bro->isInert());
	player->setSkinMode(PlayerSkinMode::DreamShovel);
	player->applySkin();
	player->toggleInvulnerable();

	std::vector<BossOtherBomb*> bombs;
	std::vector<std::unique_ptr<BossOtherBombHandler>> bombHandlers;
	for (int i = 0; i < 2; ++i)
	{
		bombs.push_back(level.find<BossOtherBomb>("Bomb" + std::to_string(i)));
		ASSERT_NE(nullptr, bombs.back());
		bombHandlers.push_back(std::make_unique<BossOtherBombHandler>(bombs.back(), player, nullptr));
		bombHandlers.back()->start();
	}
	OtherBroBattleHandler handler(bro, player, bombs);
	handler.start();
	// Bombs come early enough to fly in this fight.
	handler.sphereTime = 5.0f;
	int launched = 0;
	for (BossOtherBomb* bomb : bombs)
	{
		std::function<void()> launch = bomb->onLaunch;
		bomb->onLaunch = [&launched, launch]() {
			++launched;
			launch();
		};
	}
	int phases = 0, defeated = 0;
	handler.onPhaseTwoStarted = [&]() { ++phases; };
	handler.onPhaseThreeStarted = [&]() { ++phases; };
	handler.onBossDefeated = [&]() { ++defeated; };
	// The level puts him on guard before the fight starts.
	bro->setState(new OtherBroStandingStateController());
	handler.setState(OtherBroBattleHandler::Approach1);

	FightInput input(player);
	const int limit = 60 * 300;
	int frame = 0;
	for (; frame < limit && !defeated; ++frame)
	{
		input.step(bro->getMainBody());
		handler.update(1.0f / 60.0f);
		for (auto& bombHandler : bombHandlers)
			bombHandler->update(1.0f / 60.0f);
		level.steps(1);
		player->getSkeleton()->update(1.0f / 60.0f);
		bro->getSkeleton()->update(1.0f / 60.0f);
		for (BossOtherBomb* bomb : bombs)
			bomb->getSkeleton()->update(1.0f / 60.0f);
	}
	EXPECT_EQ(1, defeated) << "after " << frame << " frames the boss has " << bro->getLife() << " life, state "
	                       << bro->getStateId() << ", fight state " << handler.getState();
	EXPECT_EQ(2, phases);
	EXPECT_GE(launched, 1) << "he threw bombs in the later phases";
	for (BossOtherBomb* bomb : bombs)
		EXPECT_NE(BossOtherBombStateId::Fly, bomb->getStateId()) << "his death leaves no bomb flying";
	play(bro->getSkeleton(), 2.0f);
	EXPECT_EQ(OtherBroStateId::Dead, bro->getStateId());
	// The shovel's blows reached him through its contacts, the last one killing.
	EXPECT_TRUE(report.hurt("OtherBro", false));
	EXPECT_TRUE(report.hurt("OtherBro", true));
	EXPECT_TRUE(report.hurtBy().empty()) << "the player fought invulnerable";
}
