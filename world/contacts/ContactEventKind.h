#pragma once

/// Which contact callback an event came from.
// A fixed underlying type: a kind read from elsewhere may hold any value and is ignored.
enum ContactEventKind : int
{
	ContactEventBegin = 0,
	ContactEventPreSolve = 1,
	ContactEventEnd = 2,
	ContactEventPostSolve = 3,
};
