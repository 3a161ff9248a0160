#pragma once

#include <string>

/// How high a generated skeleton reaches in its setup pose, in its own units along its root's up
/// axis: what every region spans (the height the scenes scale it by), and what the regions shown
/// at rest span. A slot set up see-through (a flash, a glow that shows only while it plays) and a
/// slot with no attachment at rest show nothing, so a skeleton stands by its lowest shown edge.
class SkeletonExtent final
{
public:
	/// Reads the skeleton file; false when it cannot be read or holds no region.
	bool read(const std::string& path);
	/// How high the middle of the slot's region at rest stands along the root's up axis, in the
	/// skeleton's units, every bone's turn and scale followed, with the bones posed as the named
	/// animation's first keys pose them (the setup pose when it is empty): where a lamp draws its
	/// flame. False when the file, the slot or its region is missing.
	static bool slotMiddle(const std::string& path, const std::string& slot, const std::string& animation,
	                       float& up);

	/// The regions' bottom and top by their bones' offsets alone, turns along the bones not
	/// followed: what the skeletons whose bones place bodies were tuned at.
	float bottom = 0.0f;
	float top = 0.0f;
	/// The lowest and highest edge of every region, shown at rest or not, every bone's turn and
	/// scale followed.
	float drawnBottom = 0.0f;
	float drawnTop = 0.0f;
	/// The lowest and highest edge drawn at rest, every bone's turn and scale followed.
	float shownBottom = 0.0f;
	float shownTop = 0.0f;
};
