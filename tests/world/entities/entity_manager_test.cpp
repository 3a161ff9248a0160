/*
 * Checks which entities a manager's passes call and in what order, and how queued messages travel
 * to their receivers. Entities append their names to a log owned by the test, so one vector
 * comparison covers both the set of calls and their order. Messages count their own deletion,
 * which shows what the queue does with them after delivery. Most tests use a local manager; two
 * work on the shared instance and destroy it before and after, so that nothing registered there
 * carries over.
 */
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/entities/EntityQueueMessage.h"
#include "world/entities/EntityQueueMessageDispatcher.h"
#include "world/entities/LogicEntity.h"
#include "world/entities/QueueEntity.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct Entity final : LogicEntity
{
	std::string name;
	std::vector<std::string>* log;
	// Runs after the name is logged, so a test can add, remove or destroy entities in the middle
	// of a pass.
	std::function<void()> onFixed;
	Entity(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
	void fixedUpdate(float) override
	{
		log->push_back(name);
		if (onFixed)
			onFixed();
	}
	void interpolationUpdate(float) override { log->push_back(name + ":i"); }
};

// Shared by the whole file and not reset between tests, so a test that reads it sets it to 0
// first.
int g_messagesDeleted = 0;

struct Message final : EntityQueueMessage
{
	int tag;
	std::string kind;
	Message(QueueEntity* r, int t, std::string k = "TEST") : EntityQueueMessage(nullptr, r), tag(t), kind(std::move(k)) {}
	~Message() override { ++g_messagesDeleted; }
	std::string getType() const override { return kind; }
};

struct Receiver final : QueueEntity
{
	std::vector<int> received;
	std::function<void(EntityQueueMessage*)> react;
	void handleQueueMessage(EntityQueueMessage* message) override
	{
		// The cast is unchecked and relies on these tests pushing nothing but Message objects.
		received.push_back(static_cast<Message*>(message)->tag);
		if (react)
			react(message);
	}
};

struct CountingDispatcher final : EntityQueueMessageDispatcher
{
	int* count;
	// Belongs to the test, because it is raised in the destructor and read when the dispatcher is
	// gone.
	int* deleted;
	CountingDispatcher(int* c, int* d) : count(c), deleted(d) {}
	~CountingDispatcher() override { ++*deleted; }
	void dispatch(EntityQueueMessage*) override { ++*count; }
};
} // namespace

TEST(EntityManager, RegistrationOrderOnceEach)
{
	std::vector<std::string> log;
	EntityManager manager;
	// Declared so that address order and registration order differ.
	Entity b("b", &log), a("a", &log), c("c", &log);
	manager.add(&c);
	manager.add(&a);
	manager.add(&b);
	// The second add must neither call a twice nor move it to the end: the pass still gives c, a,
	// b.
	manager.add(&a);
	manager.fixedUpdateAll(0.1f);
	EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b"}));
	manager.remove(&a);
	// Removing an entity that is no longer registered must change nothing.
	manager.remove(&a);
	log.clear();
	manager.interpolateAll(0.5f);
	EXPECT_EQ(log, (std::vector<std::string>{"c:i", "b:i"}));
}

TEST(EntityManager, AddedDuringAPassWaitsForTheNext)
{
	std::vector<std::string> log;
	EntityManager manager;
	Entity a("a", &log), late("late", &log);
	// The second pass adds late again; as a duplicate it has no effect, so late is logged once.
	a.onFixed = [&] { manager.add(&late); };
	manager.add(&a);
	manager.fixedUpdateAll(0.1f);
	EXPECT_EQ(log, (std::vector<std::string>{"a"}));
	log.clear();
	manager.fixedUpdateAll(0.1f);
	EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST(EntityManager, RemovedOrDestroyedDuringAPassIsNotCalled)
{
	std::vector<std::string> log;
	EntityManager manager;
	Entity a("a", &log), b("b", &log);
	auto doomed = std::make_unique<Entity>("doomed", &log);
	// a runs first and takes out both entities behind it, one by remove and one by destruction.
	// Neither may be reached later in the pass, and only a is left to count.
	a.onFixed = [&] {
		manager.remove(&b);
		doomed.reset();
	};
	manager.add(&a);
	manager.add(&b);
	manager.add(doomed.get());
	manager.fixedUpdateAll(0.1f);
	EXPECT_EQ(log, (std::vector<std::string>{"a"}));
	EXPECT_EQ(manager.getEntityCount(), 1u);
}

TEST(EntityManager, DestructorsUnregisterFromTheLevelInstance)
{
	EntityManager::destroyInstance();
	std::vector<std::string> log;
	{
		Entity a("a", &log);
		EntityManager::getInstance()->add(&a);
		EXPECT_EQ(EntityManager::getInstance()->getEntityCount(), 1u);
	}
	EXPECT_EQ(EntityManager::getInstance()->getEntityCount(), 0u);

	// An entity outliving its level's manager does not make a new one when it dies.
	auto survivor = std::make_unique<Entity>("s", &log);
	EntityManager::getInstance()->add(survivor.get());
	EntityManager::destroyInstance();
	survivor.reset();
	// Asked before getInstance, which would create a manager and hide one made by the dying
	// entity.
	EXPECT_EQ(EntityManager::peekInstance(), nullptr);
	EXPECT_EQ(EntityManager::getInstance()->getEntityCount(), 0u);
	EntityManager::destroyInstance();
}

TEST(EntityQueue, DeliversInPushOrderAndDeletes)
{
	EntityQueueManager queue;
	queue.setDefaultDispatcher(nullptr);
	Receiver receiver;
	g_messagesDeleted = 0;
	EntityManager manager;
	EntityQueueManager* q = manager.getQueueManager();
	q->push(new Message(&receiver, 1));
	// A message without a receiver reaches nobody but is still deleted, hence two deliveries and
	// three deletions.
	q->push(new Message(nullptr, 2));
	q->push(new Message(&receiver, 3));
	manager.postStepAll(0.1f);
	EXPECT_EQ(receiver.received, (std::vector<int>{1, 3}));
	EXPECT_EQ(g_messagesDeleted, 3);
	EXPECT_EQ(q->getPendingCount(), 0u);
}

TEST(EntityQueue, PushedWhileDeliveringWaitsForNextProcess)
{
	EntityManager manager;
	EntityQueueManager* q = manager.getQueueManager();
	Receiver receiver;
	receiver.react = [&](EntityQueueMessage* m) {
		const int tag = static_cast<Message*>(m)->tag;
		// Tags 1 and 2 push 11 and 12, which push nothing more, so the chain ends in the second
		// process.
		if (tag < 10)
			q->push(new Message(&receiver, tag + 10));
	};
	q->push(new Message(&receiver, 1));
	q->push(new Message(&receiver, 2));
	q->process();
	EXPECT_EQ(receiver.received, (std::vector<int>{1, 2}));
	EXPECT_EQ(q->getPendingCount(), 2u);
	q->process();
	EXPECT_EQ(receiver.received, (std::vector<int>{1, 2, 11, 12}));
}

TEST(EntityQueue, ReceiverDestroyedBeforeDeliveryIsSkipped)
{
	EntityManager::destroyInstance();
	EntityQueueManager* q = EntityManager::getInstance()->getQueueManager();
	Receiver kept;
	auto gone = std::make_unique<Receiver>();
	g_messagesDeleted = 0;
	q->push(new Message(gone.get(), 1));
	q->push(new Message(&kept, 2));
	// Dies while its message is queued; the message is deleted undelivered, so both deletions
	// count.
	gone.reset();
	q->process();
	EXPECT_EQ(kept.received, (std::vector<int>{2}));
	EXPECT_EQ(g_messagesDeleted, 2);
	EntityManager::destroyInstance();
}

TEST(EntityQueue, KindDispatchersRunBeforeTheDefaultAndAreOwned)
{
	int count = 0, deleted = 0;
	Receiver receiver;
	{
		EntityManager manager;
		EntityQueueManager* q = manager.getQueueManager();
		q->addDispatcher("KIND", new CountingDispatcher(&count, &deleted));
		// Replacing the dispatcher of a kind deletes the old one at once: deleted is 1 here and 2
		// once the manager is gone.
		q->addDispatcher("KIND", new CountingDispatcher(&count, &deleted));
		EXPECT_EQ(deleted, 1);
		q->push(new Message(&receiver, 1, "KIND"));
		q->push(new Message(&receiver, 2, "OTHER"));
		q->process();
		// The KIND message is counted and also received, so a kind dispatcher adds to the default
		// delivery and does not replace it.
		EXPECT_EQ(count, 1);
		EXPECT_EQ(receiver.received, (std::vector<int>{1, 2}));
		q->removeDispatcher("NONE");
		// Still pending when the manager ends; receiver is declared outside the block and outlives
		// it.
		q->push(new Message(&receiver, 3));
	}
	EXPECT_EQ(deleted, 2);
}
