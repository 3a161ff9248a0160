#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

/// A plain cart that belongs with the big crane: a prop on its main body.
class Cart final : public DefaultWorldObject, public LogicEntity
{
public:
	Cart() = default;
	~Cart() override = default;
	Cart(const Cart&) = delete;
	Cart& operator=(const Cart&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void fixedUpdate(float) override {}
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}

	// IStateble: an empty state; its bodies carry the rest.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }

private:
	b2Body* _mainBody = nullptr;
};
