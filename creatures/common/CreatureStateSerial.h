#pragma once

/// Counts a creature's state switches. A listener or act made by one controller remembers the
/// count of its own switch and acts only while it is still the same: so it never reaches a
/// controller that has been replaced (and may already be gone).
struct CreatureStateSerial final
{
	unsigned value = 0;
};
