#include "../../objects/ObjectTestSupport.h"

#include "level/logic/ThirdChapterPlanetLevelLogic.h"
#include "engine/nodes/Node.h"
#include "objects/lights/PrincessStatue.h"
#include "objects/setpieces/Act3HomeDoor.h"
#include "objects/setpieces/Home.h"
#include "player/Player.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
/// Giving carries "light_giving" at 0.25 s, taking "light_taking" at 0.25 s.
std::string statueSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"WaitLight", "LightGiving", "LightTaken", "LightTaking", "LightGiven", "WaitDark"})
		skeleton.animation(name, 0.5f);
	skeleton.event("LightGiving", "light_giving", 0.25f);
	skeleton.event("LightTaking", "light_taking", 0.25f);
	skeleton.write(resourceFolder() + "/world/animations/Chapter3Statue");
	return "Chapter3Statue/skeleton";
}

/// A statue at x on the floor, in the given resting state.
void addStatue(SceneBuilder& scene, int id, float x, const std::string& name, const std::string& state)
{
	const int body = addObjectBody(scene, 0, b2Vec2(x, 0.5f), "PrincessStatue", id, name);
	Json::Value& fixture = scene.addBox(body, 0.6f, 0.5f);
	fixture["filter-groupIndex"] = 1;
	setFixturePart(fixture, "PrincessStatue", id, "Main");
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", R"({"State":")" + state + R"("})");
	Json::Value& image = scene.addImage(body, "", 1.0f, "PrincessStatue");
	SceneBuilder::setPart(image, "PrincessStatue", id, "PrincessStatue");
	SceneBuilder::setStringProperty(image, "AnimationFile", statueSkeleton());
}
} // namespace

TEST(ThirdChapterBaseTest, StatuesGiveThePlayerTheLightAndTakeItBack)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	addStatue(scene, 40, 0.0f, "Giver", "WaitLight");
	addStatue(scene, 41, 6.0f, "Taker", "WaitDark");
	addGamePlayer(scene, 0.0f);
	Level level(scene);
	auto* logic = new ThirdChapterPlanetLevelLogic(level.world);
	// The chapter's own set-up wires them: no level has to ask for it.
	logic->setupLevel();
	ASSERT_EQ(logic->getPrincessStatues().size(), 2u);
	Player* player = logic->getPlayer();
	ASSERT_NE(player, nullptr);

	// Holding the light already, the giver's event changes nothing.
	player->hasLight = true;
	auto* giver = level.find<PrincessStatue>("Giver");
	ASSERT_TRUE(giver && giver->onLightGiving);
	giver->onLightGiving();
	EXPECT_TRUE(player->hasLight);

	player->hasLight = false;
	level.steps(60);
	// The skeleton plays on the frame, not the physics step.
	giver->findSkeletonAnimation("PrincessStatue")->update(0.3f);
	EXPECT_TRUE(player->hasLight) << "standing on the giver, the player receives its light";

	// Carried over to the taker: its event takes the light away.
	b2Body* body = player->getMainBody();
	body->SetTransform(b2Vec2(6.0f, 1.35f), 0.0f);
	level.steps(60);
	auto* taker = level.find<PrincessStatue>("Taker");
	taker->findSkeletonAnimation("PrincessStatue")->update(0.3f);
	EXPECT_FALSE(player->hasLight) << "the taker takes the light";
	taker->onLightTaking();
	EXPECT_FALSE(player->hasLight);
	logic->release();
}

namespace
{
/// A chapter-three level whose finish walks home without a dialog.
class HomewardLogic final : public ThirdChapterPlanetLevelLogic
{
public:
	using ThirdChapterPlanetLevelLogic::ThirdChapterPlanetLevelLogic;
	void finishLevel() override
	{
		++finishes;
		runLevelEndSequence("");
	}
	int finishes = 0;
};

/// The player on the floor with the Home door in reach and the arrival door far off.
SceneBuilder homeScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	const int home = addObjectBody(scene, 0, b2Vec2(0.5f, 1.0f), "Home", 9, "Home");
	addInteractionZone(scene, home, "Home", 9, R"({"Type": "Action"})");
	const int door = addObjectBody(scene, 0, b2Vec2(20.0f, 20.0f), "Act3HomeDoor", 12, "Act3HomeDoor");
	Json::Value& shape = scene.addBox(door, 0.5f, 0.5f);
	shape["sensor"] = true;
	return scene;
}
} // namespace

TEST(ThirdChapterBaseTest, ActingOnTheWaitingHomeStartsOneEnding)
{
	Level level(homeScene(), {}, "home.json");
	auto* logic = new HomewardLogic(level.world);
	logic->setupLevel();
	logic->setupHome();
	Home* home = logic->getHome();
	ASSERT_NE(home, nullptr);
	Player* player = logic->getPlayer();
	ASSERT_NE(player, nullptr);
	level.steps(1);
	ASSERT_EQ(home->getHomeState(), 1) << "the home waits for the player";

	player->fireHook(Player::onActionMoment);
	EXPECT_EQ(logic->finishes, 1);
	EXPECT_TRUE(logic->isLevelEndRunning());
	EXPECT_FALSE(logic->isPlayerControlEnabled()) << "the walk home takes the controls";
	// Acting again while the ending runs starts no second one.
	player->fireHook(Player::onActionMoment);
	for (int i = 0; i < 60 * 2 + 30; ++i)
		logic->updateLogicHandlers(1.0f / 60.0f);
	EXPECT_EQ(home->getHomeState(), 0) << "the home lights after the two quiet seconds";
	player->fireHook(Player::onActionMoment);
	EXPECT_EQ(logic->finishes, 2) << "the lit home ignores the player";
	logic->release();
}

TEST(ThirdChapterBaseTest, ThePlayerStepsOutOfTheDoorAndGetsTheControlsBack)
{
	Level level(homeScene(), {}, "arrival.json");
	auto* logic = new HomewardLogic(level.world);
	logic->setupLevel();
	Player* player = logic->getPlayer();
	ASSERT_NE(player, nullptr);
	logic->setupAct3HomeDoor("");
	Act3HomeDoor* door = logic->getAct3HomeDoor();
	ASSERT_NE(door, nullptr);
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	const b2Vec2 feet = player->getMainBody()->GetWorldPoint(b2Vec2(0.0f, -1.6f));
	EXPECT_NEAR(door->getMainBody()->GetPosition().x, feet.x, 1e-4f);
	EXPECT_NEAR(door->getMainBody()->GetPosition().y, feet.y, 1e-4f);
	ASSERT_NE(player->getMainNode(), nullptr);
	EXPECT_EQ(player->getMainNode()->getOpacity(), 0);

	// Door lit at 3.5 s, controls back after the 0.3 s wait at 6.8 s.
	for (int i = 0; i < 60 * 6; ++i)
		logic->updateLogicHandlers(1.0f / 60.0f);
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	for (int i = 0; i < 60; ++i)
		logic->updateLogicHandlers(1.0f / 60.0f);
	EXPECT_TRUE(logic->isPlayerControlEnabled());
	logic->release();
}
