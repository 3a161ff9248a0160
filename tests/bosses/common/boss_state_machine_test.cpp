/*
 * Checks the life of states in BossStateMachine and of callbacks in BossHooks by what they leave
 * behind: LoggedState writes its calls and its own destruction to a shared log, which the tests
 * compare with what they expect. The machine owns the states handed to it and keeps a left one
 * until an update has run, so a state may switch away from inside its own update. BossHooks
 * empties the slots it filled when it is destroyed, provided their owner still lives.
 */
#include "bosses/common/BossHooks.h"
#include "bosses/common/BossLifeToken.h"
#include "bosses/common/BossStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
/// A state that logs its life and may switch from its enter or its update.
class LoggedState final : public BossStateController
{
public:
	LoggedState(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
	~LoggedState() override { _log.push_back("free " + _name); }

	void enter() override
	{
		_log.push_back("enter " + _name);
		if (onEnter)
			onEnter();
	}
	void exit() override { _log.push_back("exit " + _name); }
	void update(float) override
	{
		_log.push_back("update " + _name);
		if (onUpdate)
			onUpdate();
	}
	void handleEvent(int event, void*) override { _log.push_back(_name + " event " + std::to_string(event)); }
	int getStateId() const override { return 7; }

	std::function<void()> onEnter;
	std::function<void()> onUpdate;
	int wiredTo = 0;

private:
	std::string _name;
	// Held by reference, and the destructor writes to it too, so each test declares the log before
	// the machine to make it outlive the states.
	std::vector<std::string>& _log;
};

using Machine = BossStateMachine<LoggedState>;
} // namespace

TEST(BossStateMachine, TwoSwitchesInOneStepFreeBothLeftStatesAfterTheStep)
{
	std::vector<std::string> log;
	Machine machine([](LoggedState& state) { state.wiredTo = 42; });
	auto* first = new LoggedState("first", log);
	machine.setState(first);

	// The running state's update switches to a state whose enter switches again.
	first->onUpdate = [&]() {
		auto* second = new LoggedState("second", log);
		second->onEnter = [&]() { machine.setState(new LoggedState("third", log)); };
		machine.setState(second);
		// The nested switch has already run, so first and second are both retired. This lambda is
		// itself a member of first, so freeing first before its update returns would destroy the
		// code that is running.
		EXPECT_EQ(2u, machine.retiredCount());
	};
	log.clear();
	machine.update(1.0f / 60.0f);

	const std::vector<std::string> expected = {"update first", "exit first", "enter second", "exit second",
	                                           "enter third", "free first", "free second"};
	EXPECT_EQ(expected, log);
	EXPECT_EQ(0u, machine.retiredCount());
	ASSERT_NE(nullptr, machine.current());
	// third was wired too, by the function given to the constructor, though it came in through a
	// nested switch.
	EXPECT_EQ(42, machine.current()->wiredTo);
}

TEST(BossStateMachine, LeftStateLivesUntilTheNextStep)
{
	std::vector<std::string> log;
	Machine machine;
	machine.setState(new LoggedState("a", log));
	machine.setState(new LoggedState("b", log));
	EXPECT_EQ(1u, machine.retiredCount());
	EXPECT_EQ(log.end(), std::find(log.begin(), log.end(), "free a"));
	machine.update(0.0f);
	EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "free a"));
}

TEST(BossStateMachine, WithoutAStateEventsAndQuestionsDoNothing)
{
	Machine machine;
	machine.sendEvent(3);
	machine.update(0.1f);
	EXPECT_EQ(nullptr, machine.getDamageInfo(nullptr));
	// With no state the machine returns the fallback it was given.
	EXPECT_EQ(1, machine.getStateId(1));
	EXPECT_EQ(5, machine.getStateId(5));
}

TEST(BossStateMachine, DestructionFreesRunningAndLeftStatesWithoutExit)
{
	std::vector<std::string> log;
	{
		Machine machine;
		machine.setState(new LoggedState("a", log));
		machine.setState(new LoggedState("b", log));
		log.clear();
	}
	// Sorted because the order in which the two are freed is not part of the check; an exit entry
	// would still make the comparison fail.
	std::sort(log.begin(), log.end());
	EXPECT_EQ((std::vector<std::string>{"free a", "free b"}), log);
}

TEST(BossHooks, ClearEmptiesEveryInstalledSlotOfALivingOwner)
{
	BossLifeToken owner;
	std::function<void()> plain;
	std::function<void(int)> typed;
	int calls = 0;
	{
		BossHooks hooks;
		hooks.install(plain, std::function<void()>([&]() { ++calls; }), owner.watch());
		hooks.install(typed, std::function<void(int)>([&](int v) { calls += v; }), owner.watch());
		plain();
		typed(2);
		EXPECT_EQ(3, calls);
	}
	EXPECT_FALSE(plain);
	EXPECT_FALSE(typed);
}

TEST(BossHooks, SlotsOfAnOwnerThatIsGoneAreLeftAlone)
{
	struct Owner
	{
		BossLifeToken life;
		std::function<void()> slot;
	};
	BossHooks hooks;
	auto owner = std::make_unique<Owner>();
	hooks.install(owner->slot, std::function<void()>([]() {}), owner->life.watch());
	owner.reset();
	hooks.clear(); // would write into freed memory without the token (the sanitizer build sees it)
	EXPECT_EQ(0u, hooks.size());
}
