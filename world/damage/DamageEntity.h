#pragma once

class DamageInfo;
class DamageItem;

/// Something that deals damage: asked, per touch or per question, what its hit is now.
class DamageEntity
{
public:
	/// A new info that the caller owns, or null when this touch does no damage.
	virtual DamageInfo* getDamageInfo(DamageItem* item) = 0;

protected:
	~DamageEntity() = default;
};
