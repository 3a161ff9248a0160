/*
 * Checks how a creature's state machines swap controllers: the order of exit and enter, when a
 * replaced controller is deleted, and what becomes of its listeners, with two guards against
 * repeated hits at the end. The recording controllers write their calls into the log of the
 * creature they belong to. A test notes the log's length, acts, and compares only what was added
 * since. The first machine deletes the controllers it is handed, while the preallocated one keeps
 * its own and uses them again.
 */
#include "creatures/common/CooldownHitGuard.h"
#include "creatures/common/CreatureStateController.h"
#include "creatures/common/CreatureStateMachine.h"
#include "creatures/common/PreallocatedStateMachine.h"
#include "creatures/common/SerialHitGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Declared ahead because Root names Creature while Creature holds a machine of Root. The 9 in Root
// is the state id of a controller that does not override getStateId(), as Slot shows.
struct Creature;

using Root = CreatureStateController<Creature, 9>;

/// A creature that only records what its controllers do.
struct Creature
{
	// Must stay above states: members are destroyed in reverse order, and a Recorder deleted along
	// with the machine still writes to this log.
	std::vector<std::string> log;
	CreatureStateMachine<Root, Creature> states;

	CreatureParts<Creature> parts() { return CreatureParts<Creature>{this, nullptr, nullptr, nullptr}; }
	void setState(Root* next) { states.setState(next, parts()); }
};

struct Recorder final : Root
{
	explicit Recorder(std::string name, std::function<void(Recorder&)> onUpdate = {})
		: name(std::move(name)), onUpdate(std::move(onUpdate))
	{
	}
	// Writes through owner, so a Recorder has to be handed to setState() before it may be deleted.
	~Recorder() override { alive = 0; owner->log.push_back("delete " + name); }

	void update(float) override
	{
		owner->log.push_back("update " + name);
		if (onUpdate)
			onUpdate(*this);
		// Still ours after the switch: the sanitizer pass reports a freed controller here.
		owner->log.push_back("after " + name + " " + std::to_string(alive));
	}
	void enter() override { owner->log.push_back("enter " + name); }
	void exit() override { owner->log.push_back("exit " + name); }
	void handleEvent(int event, void*) override
	{
		owner->log.push_back("event " + name + " " + std::to_string(event));
		// Event 1 makes the controller replace itself while its own handler is still running; "b"
		// becomes "b'".
		if (event == 1)
			owner->setState(new Recorder(name + "'"));
	}
	int getStateId() const override { return 3; }

	std::string name;
	std::function<void(Recorder&)> onUpdate;
	int alive = 1;
};

std::vector<std::string> tail(const std::vector<std::string>& log, size_t from)
{
	return std::vector<std::string>(log.begin() + static_cast<long>(from), log.end());
}
} // namespace

// The switch runs exit and enter at once, inside the update, and only the deletion waits until the
// old controller's update has returned.
TEST(CreatureStateMachine, ControllerReplacedInItsOwnUpdateIsDeletedAfterItReturns)
{
	Creature creature;
	creature.setState(new Recorder("a", [&creature](Recorder&) { creature.setState(new Recorder("b")); }));
	const size_t mark = creature.log.size();
	creature.states.update(1.0f / 60.0f);
	EXPECT_EQ(tail(creature.log, mark),
	          (std::vector<std::string>{"update a", "exit a", "enter b", "after a 1", "delete a"}));
	EXPECT_TRUE(creature.states.replaced().empty());
	EXPECT_EQ(creature.states.currentStateId(-1), 3);
}

// Outside an update nothing frees the replaced controllers, so both pile up. The next update runs
// the current one first and then deletes them, oldest first.
TEST(CreatureStateMachine, TwoSwitchesInOneStepLiveUntilTheNextUpdate)
{
	Creature creature;
	creature.setState(new Recorder("a"));
	creature.setState(new Recorder("b"));
	creature.states.handleEvent(1, nullptr); // b switches to b' from its own event
	EXPECT_EQ(creature.states.replaced().size(), 2u);
	const size_t mark = creature.log.size();
	creature.states.update(0.016f);
	EXPECT_EQ(tail(creature.log, mark),
	          (std::vector<std::string>{"update b'", "after b' 1", "delete a", "delete b"}));
}

TEST(CreatureStateMachine, SwitchToNothingLeavesEveryCallQuiet)
{
	Creature creature;
	creature.setState(new Recorder("a"));
	creature.setState(nullptr);
	EXPECT_EQ(creature.log.back(), "exit a");
	creature.states.handleEvent(0, nullptr);
	EXPECT_EQ(creature.states.getDamageInfo(nullptr), nullptr);
	// With no current controller the caller's own fallback comes back. The update below still has
	// work to do, as "a" is waiting to be deleted.
	EXPECT_EQ(creature.states.currentStateId(-1), -1);
	creature.states.update(0.016f);
	EXPECT_EQ(creature.log.back(), "delete a");
}

TEST(CreatureStateMachine, ReplacedControllersOfACreatureOutOfPlayGoWithIt)
{
	std::vector<std::string> log;
	{
		Creature creature;
		creature.setState(new Recorder("a"));
		creature.setState(new Recorder("b"));
		creature.log.swap(log);
		// The creature's log dies with it; what matters here is that nothing leaks (sanitizer).
	}
	SUCCEED();
}

TEST(CreatureStateMachine, ListenersOfAReplacedControllerNeverRun)
{
	Creature creature;
	auto* first = new Recorder("a");
	creature.setState(first);
	int calls = 0;
	// The last call comes after "a" is gone, so the wrapper has to know it is out of date without
	// reading the deleted controller.
	auto listener = first->whileCurrent([&calls](int) { ++calls; });
	listener(0);
	EXPECT_TRUE(first->isCurrent());
	creature.setState(new Recorder("b"));
	creature.states.update(0.016f); // a is deleted now
	listener(0);
	EXPECT_EQ(calls, 1);
}

namespace
{
// Logs through its own reference because the test switches with empty parts, which give it no
// creature to write to.
struct Slot final : Root
{
	explicit Slot(std::vector<std::string>& log) : log(log) {}
	void update(float) override {}
	void enter() override { log.push_back("enter"); }
	void exit() override { log.push_back("exit"); }
	std::vector<std::string>& log;
};
} // namespace

// Switching to the same slot is not skipped, and the slot stays in all() rather than being
// deleted.
TEST(PreallocatedStateMachine, SwitchToTheCurrentStateRunsExitAndEnterAgain)
{
	std::vector<std::string> log;
	PreallocatedStateMachine<Root, Creature> states;
	Slot* slot = states.add(new Slot(log));
	states.switchTo(slot, {});
	states.switchTo(slot, {});
	EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit", "enter"}));
	EXPECT_EQ(states.current(), slot);
	EXPECT_EQ(states.all().size(), 1u);
	EXPECT_EQ(states.currentStateId(-1), 9);
}

TEST(CreatureHitGuards, OneSwingCountsOnceAndACooldownHoldsOffTheNext)
{
	SerialHitGuard serial;
	EXPECT_TRUE(serial.accept(4));
	EXPECT_FALSE(serial.accept(4));
	EXPECT_TRUE(serial.accept(5));

	CooldownHitGuard cooldown(2.0f);
	EXPECT_FALSE(cooldown.accept()); // the clock starts with the creature
	cooldown.advance(2.0f);
	EXPECT_TRUE(cooldown.accept());
	// An accepted hit restarts the clock, so 1.9 of 2.0 is too early. A refused one does not:
	// another 0.1 is enough.
	cooldown.advance(1.9f);
	EXPECT_FALSE(cooldown.accept());
	cooldown.advance(0.1f);
	EXPECT_TRUE(cooldown.accept());
}
