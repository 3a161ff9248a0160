#pragma once

/// What a damage dealer is asked about: a touch of two fixtures, or just its current hit.
class DamageItem
{
public:
	DamageItem() = default;
	virtual ~DamageItem() = default;

	DamageItem(const DamageItem&) = delete;
	DamageItem& operator=(const DamageItem&) = delete;

	/// 0 for a fixture touch, 1 for a plain question.
	virtual int getKind() const = 0;
};
