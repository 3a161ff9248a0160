#include "support/ScriptedLevelFixture.h"

#include "debug/automation/AutomationInputScript.h"
#include "input/CocosKeyboardHelper.h"
#include "input/ControllersManager.h"
#include "input/KeyboardManager.h"
#include "levels/test/TestLevelLogic.h"
#include "world/objects/BaseWorldObject.h"

#include <SDL2/SDL.h>
#include <box2d/b2_body.h>

using namespace scriptedlevel;

namespace inputscriptlevel
{
// The developers' playground with its boxes and creatures, for the steps that look at objects.
class InputScriptOnALevel : public ScriptedLevelFixture<TestLevelLogic>
{
protected:
	InputScriptOnALevel() : ScriptedLevelFixture(100, "lvlTest.xml", "lvlTest.json") {}

	void SetUp() override
	{
		// The frame stepper purges the director between tests, which takes the input managers'
		// per-frame steps and the keyboard's listener off it; init() leaves an existing manager as it
		// is, so one an earlier test made would hear no key: start from a new one.
		delete ControllersManager::getInstance();
		ScriptedLevelFixture::SetUp();
	}

	b2Body* boxBody()
	{
		auto* box = find<BaseWorldObject>("pushBox");
		return box ? box->getMainBody() : nullptr;
	}

	static void shove(b2Body* body, float metres)
	{
		body->SetTransform(body->GetPosition() + b2Vec2(metres, 0.0f), body->GetAngle());
	}

	// One frame as the game loop runs it: the script's step, then the frame, which begins by
	// pumping SDL's queue into the engine's key events.
	void playFrame(AutomationInputScript& script)
	{
		script.update(_frames.getDt());
		_frames.step();
	}
};
} // namespace inputscriptlevel

using inputscriptlevel::InputScriptOnALevel;

// On a loaded machine a creature may be done moving before the wait for its move begins: the wait
// counts from where the script last logged the object, and only without such a log from where the
// object stood when the wait began.
TEST_F(InputScriptOnALevel, AnObjectsMoveCountsFromWhereTheScriptLastLoggedIt)
{
	ASSERT_NE(build(), nullptr);
	_frames.stepSeconds(0.5f);
	b2Body* body = boxBody();
	ASSERT_NE(body, nullptr);

	AutomationInputScript logged;
	ASSERT_TRUE(logged.parse("logobject pushBox\nwaitmoved pushBox 0.3\n"));
	EXPECT_FALSE(logged.update(1.0f / 60.0f)); // the log step
	shove(body, 0.5f);
	EXPECT_TRUE(logged.update(1.0f / 60.0f)); // moved since the log: over at once

	AutomationInputScript unlogged;
	ASSERT_TRUE(unlogged.parse("waitmoved pushBox 0.3\n"));
	EXPECT_FALSE(unlogged.update(1.0f / 60.0f)); // where the box stands now is the start
	EXPECT_FALSE(unlogged.update(1.0f / 60.0f));
	shove(body, 0.5f);
	EXPECT_TRUE(unlogged.update(1.0f / 60.0f));
	EXPECT_EQ(logSinceBuild().find("gave up waiting"), std::string::npos);
}

// keydown holds a key as a person's keyboard does: the player walks for as long as it is held,
// though the system's keyboard state, which software cannot set, shows nothing pressed; keyup
// lets it go and the player comes to rest.
TEST_F(InputScriptOnALevel, KeydownHoldsTheKeyAndWalksThePlayerUntilKeyup)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
	CocosKeyboardHelper* keyboard = ControllersManager::getInstance()->getKeyboardManager()->getHelper();
	keyboard->setKeyStatePoller([](int) { return false; });
	_frames.stepSeconds(2.0f); // the player lands
	auto* player = find<BaseWorldObject>("Player");
	ASSERT_NE(player, nullptr);
	b2Body* body = player->getMainBody();
	ASSERT_NE(body, nullptr);
	const b2Vec2 start = body->GetPosition();

	AutomationInputScript script;
	ASSERT_TRUE(script.parse("keydown Right\nwait 1.5\nkeyup Right\n"));
	for (int frame = 0; frame < 100; ++frame)
		playFrame(script);
	const b2Vec2 walked = body->GetPosition();
	// A key that came up the frame after it went down would move the player a few centimetres.
	EXPECT_GT((walked - start).Length(), 0.5f);
	EXPECT_FALSE(CocosKeyboardHelper::isKeyHeldBySoftware(SDLK_RIGHT));
	for (int frame = 0; frame < 60; ++frame)
		playFrame(script);
	EXPECT_LT(body->GetLinearVelocity().Length(), 0.5f);

	keyboard->setKeyStatePoller(&CocosKeyboardHelper::isSystemKeyDown);
	SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// A loaded machine's frames run long and the level steps at most a few fixed steps in each: a wait
// counts what the level lived through, not the frames' length, and waitstate waits on the player.
TEST_F(InputScriptOnALevel, AWaitCountsTheLevelsOwnTimeAndWaitstateThePlayersState)
{
	ASSERT_NE(build(), nullptr);
	AutomationInputScript script;
	ASSERT_TRUE(script.parse("wait 0.5\nmark waited\nwaitstate Player 18\nmark standing\n"));
	// Second-long frames, one fixed step of the level each: a tenth of a second of the level.
	for (int frame = 0; frame < 6; ++frame)
	{
		script.update(1.0f);
		_frames.step();
	}
	EXPECT_EQ(logSinceBuild().find("mark waited"), std::string::npos);
	for (int frame = 0; frame < 30; ++frame)
	{
		script.update(_frames.getDt());
		_frames.step();
	}
	EXPECT_NE(logSinceBuild().find("AutomationInputScript - mark waited"), std::string::npos);
	// The player lands and stands within a few seconds of the level.
	for (int frame = 0; frame < 300 && logSinceBuild().find("mark standing") == std::string::npos; ++frame)
	{
		script.update(_frames.getDt());
		_frames.step();
	}
	EXPECT_NE(logSinceBuild().find("AutomationInputScript - mark standing"), std::string::npos);
	EXPECT_EQ(logSinceBuild().find("gave up waiting"), std::string::npos);
}
