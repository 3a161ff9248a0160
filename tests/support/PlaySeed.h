#pragma once

// The seed the play-throughs and the campaign run give the game's random engine. A recording must
// hold on other draws than the ones it was made with: QM_SEED=<n> plays every recording on seed n.
class PlaySeed final
{
public:
	/// The seed the recordings were made with.
	static constexpr unsigned kShipped = 20261214u;

	/// QM_SEED's number when it is set, else `made` (the seed the caller's recording was made
	/// with). A QM_SEED that is no number is logged once and ignored.
	static unsigned get(unsigned made = kShipped);
};
