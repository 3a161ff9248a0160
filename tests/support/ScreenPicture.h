#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// A picture read back from GL (RGBA, bottom row first, as glReadPixels gives it) and the measures
/// the window tests take of it: dark voids, how soft an edge is, and repeats of the picture.
class ScreenPicture
{
public:
	ScreenPicture() = default;
	ScreenPicture(int width, int height, std::vector<uint8_t> rgba);

	int getWidth() const { return _width; }
	int getHeight() const { return _height; }
	bool isEmpty() const { return _rgba.empty(); }
	/// The brightness of a pixel (0 to 255); outside the picture, 0.
	int luma(int x, int y) const;
	/// The brightest of a pixel's three channels.
	int brightest(int x, int y) const;
	/// The mean red, green and blue of the rows from `bottom` up, `rows` high, across the picture.
	std::array<double, 3> meanColour(int bottom, int rows) const;
	/// The largest of the three channel differences between a pixel and the same pixel of another
	/// picture of the same size (what hiding one layer changed there).
	int channelDifference(const ScreenPicture& other, int x, int y) const;

	/// The first square of side `side` px (on a grid of half a side) whose pixels are all but one in a
	/// hundred near black (no channel above `darkest`): its lower left corner in x and y. False when
	/// there is none.
	bool findDarkBlock(int side, int darkest, int* x, int* y) const;

	/// How many pixels the edge between (x, y) and the next pixel along x (else along y) spans: the
	/// whole climb round it (the brightest less the darkest of the twelve pixels about it) over its
	/// one-pixel step. A hard step is 1, a straight ramp over n pixels n. `step`, when given, gets
	/// the one-pixel step.
	double edgeWidth(int x, int y, bool alongX, int* step = nullptr) const;

	/// The picture's autocorrelation round (cx, cy) along x (or y) at lags 0 up to maxLag, over a
	/// strip `length` px long and `breadth` px across: the mean product of brightnesses that far
	/// apart, the strip's mean taken off first, over the same at lag 0. A copy of the picture at an
	/// offset shows as a rise at that lag.
	std::vector<double> autocorrelation(int cx, int cy, bool alongX, int maxLag, int length = 256,
	                                    int breadth = 80) const;
	/// The same of the picture's detail: the step from each pixel to the next along the axis. Broad
	/// shading drops out and outlines stand, so faint copies of an outline show over a lit scene.
	std::vector<double> detailAutocorrelation(int cx, int cy, bool alongX, int maxLag, int length = 256,
	                                          int breadth = 80) const;
	/// The first lag past `from` where the profile rises more than `tolerance` above its lowest at
	/// shorter lags (`from` on): a secondary peak. 0 when it only falls. Given the profile of the
	/// same place unblurred (`sharp`), a rise that one shows too at that lag is the picture's own
	/// repeat (a row of studs, lettering) and is passed over: only a repeat the blur made counts.
	static int secondaryPeakLag(const std::vector<double>& profile, double tolerance,
	                            const std::vector<double>& sharp = std::vector<double>(), size_t from = 1);

	/// Writes it as a PNG, top row first.
	bool savePng(const std::string& path) const;

private:
	int _width = 0;
	int _height = 0;
	std::vector<uint8_t> _rgba;
};
