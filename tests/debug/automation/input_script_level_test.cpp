#include "support/ScriptedLevelFixture.h"

#include "debug/automation/AutomationInputScript.h"
#include "levels/test/TestLevelLogic.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>

using namespace scriptedlevel;

namespace inputscriptlevel
{
// The developers' playground with its boxes and creatures, for the steps that look at objects.
class InputScriptOnALevel : public ScriptedLevelFixture<TestLevelLogic>
{
protected:
	InputScriptOnALevel() : ScriptedLevelFixture(100, "lvlTest.xml", "lvlTest.json") {}

	b2Body* boxBody()
	{
		auto* box = find<BaseWorldObject>("pushBox");
		return box ? box->getMainBody() : nullptr;
	}

	static void shove(b2Body* body, float metres)
	{
		body->SetTransform(body->GetPosition() + b2Vec2(metres, 0.0f), body->GetAngle());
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
