// Recorded keys go into SDL's event queue and reach the hero only as a person's keys do: through
// the engine's key mapping, the scheme's action tables and the keyboard's held-key check.
#include "support/ScriptedLevelFixture.h"

#include "app/state/GameSettings.h"
#include "input/CocosKeyboardHelper.h"
#include "input/KeyboardManager.h"
#include "levels/test/TestLevelLogic.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

namespace testlevelkeys
{
using namespace scriptedlevel;

class TestLevelKeys : public ScriptedLevelFixture<TestLevelLogic>
{
protected:
	TestLevelKeys() : ScriptedLevelFixture(100, "lvlTest.xml", "lvlTest.json") {}

	void TearDown() override
	{
		GameSettings* settings = GameSettings::getInstance();
		settings->setKeyboardControlType(_scheme);
		settings->applyKeyboardScheme();
		ScriptedLevelFixture::TearDown();
	}

	/// The hero on his feet, with the system's keyboard state showing no key down, as a window
	/// system that saw none would: only the keys' own events say what is held.
	Player* standUp(int scheme)
	{
		GameSettings* settings = GameSettings::getInstance();
		_scheme = settings->getKeyboardControlType();
		settings->setKeyboardControlType(scheme);
		settings->applyKeyboardScheme();
		if (!build())
			return nullptr;
		ControllersManager::getInstance()->getKeyboardManager()->getHelper()->setKeyStatePoller([](int) { return false; });
		_frames.stepSeconds(2.0f);
		return find<Player>("Player");
	}

	int _scheme = 1;
};
} // namespace testlevelkeys

namespace testlevelkeys
{
// Under the arrow scheme D, the letter scheme's right, moves the hero nowhere; Right walks him,
// held frame after frame, until it comes up and he comes to rest.
TEST_F(TestLevelKeys, OnlyTheSchemesKeysMoveTheHeroAndAHeldKeyStaysHeld)
{
	Player* hero = standUp(1);
	ASSERT_NE(hero, nullptr);
	DefaultControllerListener* controls = _world->getLevelLogic()->getDefaultControllerListener();
	ASSERT_NE(controls, nullptr);
	InputRecording recording;
	ASSERT_TRUE(recording.parse("0 down D\n60 up D\n60 down Right\n180 up Right"));
	const b2Vec2 start = hero->getPosition();
	while (recording.getFrame() < 60)
	{
		recording.step();
		_frames.step();
		EXPECT_FALSE(controls->isHeld(ControlAction::MoveRight)) << "D held at frame " << recording.getFrame();
	}
	EXPECT_LT((hero->getPosition() - start).Length(), 0.1f) << "D moved the hero under the arrow scheme";
	while (recording.getFrame() < 180)
	{
		recording.step();
		_frames.step();
		EXPECT_TRUE(controls->isHeld(ControlAction::MoveRight)) << "Right let go at frame " << recording.getFrame();
	}
	EXPECT_GT((hero->getPosition() - start).Length(), 1.5f) << "two seconds of Right walked the hero";
	recording.step();
	_frames.stepSeconds(1.0f);
	EXPECT_FALSE(controls->isHeld(ControlAction::MoveRight));
	EXPECT_LT(hero->getMainBody()->GetLinearVelocity().Length(), 0.5f) << "the hero walks on with Right up";
}

// The letter scheme reads the same D as the hero's right.
TEST_F(TestLevelKeys, TheLetterSchemeWalksOnD)
{
	Player* hero = standUp(0);
	ASSERT_NE(hero, nullptr);
	InputRecording recording;
	ASSERT_TRUE(recording.parse("0 down D\n120 up D"));
	const b2Vec2 start = hero->getPosition();
	while (recording.getFrame() < 120)
	{
		recording.step();
		_frames.step();
	}
	EXPECT_TRUE(_world->getLevelLogic()->getDefaultControllerListener()->isHeld(ControlAction::MoveRight));
	EXPECT_GT((hero->getPosition() - start).Length(), 1.0f);
}
} // namespace testlevelkeys
