#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// How the entered order compares with the expected one.
enum class SequenceMatchResult : int
{
	Matched = 0,
	Mismatched = 1,
	MismatchedOverlong = 2,
	/// Still short, and the newest entry is in its place.
	PrefixOk = 3,
	/// Still short, and the newest entry is not in its place.
	LastWrong = 4,
	/// Another length, and nothing compared differs.
	Overlong = 5
};

/// Compares the order in which the player switches things on with the order a puzzle expects.
/// Values compare with ==; the scripts keep object pointers in it.
template <typename Value>
class SequenceMatcher final
{
public:
	explicit SequenceMatcher(std::vector<Value> expected) : _expected(std::move(expected)) {}

	/// Appends the value; while short, judges only the newest entry.
	SequenceMatchResult push(const Value& value)
	{
		_entered.push_back(value);
		const std::size_t last = _entered.size() - 1;
		if (_entered.size() < _expected.size())
			return _entered[last] == _expected[last] ? SequenceMatchResult::PrefixOk : SequenceMatchResult::LastWrong;
		return evaluate();
	}

	SequenceMatchResult evaluate() const
	{
		const bool sameLength = _entered.size() == _expected.size();
		const std::size_t common = std::min(_entered.size(), _expected.size());
		for (std::size_t i = 0; i < common; ++i)
			if (!(_entered[i] == _expected[i]))
				return sameLength ? SequenceMatchResult::Mismatched : SequenceMatchResult::MismatchedOverlong;
		return sameLength ? SequenceMatchResult::Matched : SequenceMatchResult::Overlong;
	}

	/// Takes every occurrence out; the rest keep their order.
	void remove(const Value& value)
	{
		_entered.erase(std::remove(_entered.begin(), _entered.end(), value), _entered.end());
	}

	void clearEntered() { _entered.clear(); }

	const std::vector<Value>& getEntered() const { return _entered; }
	const std::vector<Value>& getExpected() const { return _expected; }

private:
	std::vector<Value> _expected;
	std::vector<Value> _entered;
};
