#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// The callbacks a handler put into a boss's or a projectile's slots. They capture the handler,
/// so it empties every slot it filled when it stops or goes away. Each slot comes with its
/// owner's life token: a slot whose owner is already gone is left alone.
class BossHooks final
{
public:
	BossHooks() = default;
	~BossHooks() { clear(); }

	BossHooks(const BossHooks&) = delete;
	BossHooks& operator=(const BossHooks&) = delete;

	/// Fills the slot (replacing what it held) and remembers to empty it while owner lives.
	template <typename Signature>
	void install(std::function<Signature>& slot, std::function<Signature> callback, std::weak_ptr<void> owner)
	{
		slot = std::move(callback);
		_slots.push_back({&slot, std::move(owner),
		                  [](void* address) { *static_cast<std::function<Signature>*>(address) = nullptr; }});
	}

	/// Empties every slot filled through install whose owner still lives.
	void clear()
	{
		std::vector<Slot> slots;
		slots.swap(_slots);
		for (const Slot& slot : slots)
			if (!slot.owner.expired())
				slot.empty(slot.address);
	}

	size_t size() const { return _slots.size(); }

private:
	struct Slot
	{
		void* address;
		std::weak_ptr<void> owner;
		void (*empty)(void*);
	};

	std::vector<Slot> _slots;
};
