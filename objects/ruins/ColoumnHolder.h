#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_fixture.h>

/// The holder of the falling column: the level switches its contact off to let the column go.
class ColoumnHolder final : public DefaultWorldObject
{
public:
	ColoumnHolder() = default;
	~ColoumnHolder() override = default;
	ColoumnHolder(const ColoumnHolder&) = delete;
	ColoumnHolder& operator=(const ColoumnHolder&) = delete;

	bool init() override;
	int getType() override;

	/// Its fixture touches nothing from now on.
	void disableContact();
	bool isContactDisabled() const { return _disableContact; }

	// IStateble: {"_disableContact": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	b2Fixture* firstFixture() const;

	b2Filter _contactFilter;
	b2Filter _noContactFilter;
	bool _disableContact = false;
};
