#pragma once

class DamageInfo;

/// Something that can be hurt. The info stays owned by the message that carried it.
class DamageableEntity
{
public:
	virtual void takeDamage(DamageInfo* info) = 0;

protected:
	~DamageableEntity() = default;
};
