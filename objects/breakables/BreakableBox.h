#pragma once

#include "world/damage/DamageableEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>

class DamageInfo;

/// A box of jointed pieces that any hit bursts apart.
class BreakableBox final : public DefaultWorldObject, public DamageableEntity
{
public:
	BreakableBox() = default;
	~BreakableBox() override = default;
	BreakableBox(const BreakableBox&) = delete;
	BreakableBox& operator=(const BreakableBox&) = delete;

	int getType() override;

	/// Joints gone, pieces solid and thrown about; once.
	void breakApart();

	// DamageableEntity: any hit above 0.
	void takeDamage(DamageInfo* info) override;

	// IStateble: {"_isDestroyed": broken flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	bool isBroken() const { return _broken; }

	std::function<void(BreakableBox*)> onBroken;

private:
	bool _broken = false;
};
