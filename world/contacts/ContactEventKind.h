#pragma once

/// Which contact callback an event came from.
enum ContactEventKind
{
	ContactEventBegin = 0,
	ContactEventPreSolve = 1,
	ContactEventEnd = 2,
	ContactEventPostSolve = 3,
};
