/*
 * Holds one RGBA picture and measures it pixel by pixel, mostly through two readings: a weighted
 * brightness and the strongest channel. The constructor settles whether there is a picture at all,
 * and the later indexing relies on that check. The dark block search counts on the strongest
 * channel, while edge widths and autocorrelations read the weighted one. Both autocorrelations
 * share one strip routine and differ in the value they feed it; their profiles are what the peak
 * search expects. Nothing changes the pixels after construction.
 */
#include "support/ScreenPicture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <utility>

ScreenPicture::ScreenPicture(int width, int height, std::vector<uint8_t> rgba)
	: _width(width), _height(height), _rgba(std::move(rgba))
{
	// A buffer shorter than the size claims becomes an empty picture, so bounds checks against
	// width and height are enough to index it. The cast comes first so the product is computed in
	// size_t, not int.
	if (_width <= 0 || _height <= 0 || _rgba.size() < static_cast<size_t>(_width) * _height * 4)
	{
		_width = 0;
		_height = 0;
		_rgba.clear();
	}
}

int ScreenPicture::luma(int x, int y) const
{
	if (x < 0 || y < 0 || x >= _width || y >= _height)
		return 0;
	const uint8_t* p = &_rgba[(static_cast<size_t>(y) * _width + x) * 4];
	// The weights add up to 1000, so white stays 255; pure green gives 587 * 255 / 1000 = 149.
	return (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
}

std::array<double, 3> ScreenPicture::meanColour(int bottom, int rows) const
{
	std::array<double, 3> sum = {0.0, 0.0, 0.0};
	size_t count = 0;
	// Rows outside the picture are cut off, not counted as black: bottom -2 with 5 rows averages
	// rows 0 to 2.
	for (int y = std::max(bottom, 0); y < std::min(bottom + rows, _height); ++y)
		for (int x = 0; x < _width; ++x)
		{
			const uint8_t* p = &_rgba[(static_cast<size_t>(y) * _width + x) * 4];
			for (size_t c = 0; c < 3; ++c)
				sum[c] += p[c];
			++count;
		}
	if (count > 0)
		for (double& channel : sum)
			channel /= static_cast<double>(count);
	return sum;
}

int ScreenPicture::channelDifference(const ScreenPicture& other, int x, int y) const
{
	// Pictures of different sizes answer 0, the same as an unchanged pixel.
	if (x < 0 || y < 0 || x >= _width || y >= _height || other._width != _width || other._height != _height)
		return 0;
	const size_t at = (static_cast<size_t>(y) * _width + x) * 4;
	int most = 0;
	for (size_t c = 0; c < 3; ++c)
		most = std::max(most, std::abs(static_cast<int>(_rgba[at + c]) - static_cast<int>(other._rgba[at + c])));
	return most;
}

int ScreenPicture::brightest(int x, int y) const
{
	if (x < 0 || y < 0 || x >= _width || y >= _height)
		return 0;
	const uint8_t* p = &_rgba[(static_cast<size_t>(y) * _width + x) * 4];
	// Pure blue has a luma of only 29 but reads 255 here, so findDarkBlock does not take it for
	// dark.
	return std::max({p[0], p[1], p[2]});
}

bool ScreenPicture::findDarkBlock(int side, int darkest, int* x, int* y) const
{
	if (side <= 0 || side > _width || side > _height)
		return false;
	// Dark pixels summed over every rectangle from the corner, so each block is four look-ups.
	const int w = _width + 1;
	// The extra row and column stay 0, so blocks touching the border need no special case.
	std::vector<int> sums(static_cast<size_t>(w) * (_height + 1), 0);
	for (int row = 0; row < _height; ++row)
		for (int col = 0; col < _width; ++col)
			sums[static_cast<size_t>(row + 1) * w + col + 1] = (brightest(col, row) <= darkest ? 1 : 0) +
			                                                   sums[static_cast<size_t>(row) * w + col + 1] +
			                                                   sums[static_cast<size_t>(row + 1) * w + col] -
			                                                   sums[static_cast<size_t>(row) * w + col];
	// The allowance rounds down: side 10 needs 99 of 100 pixels, side 8 all 64.
	const int needed = side * side - side * side / 100;
	const int stride = std::max(1, side / 2);
	for (int y0 = 0; y0 + side <= _height; y0 += stride)
		for (int x0 = 0; x0 + side <= _width; x0 += stride)
		{
			// The lower left rectangle is subtracted twice, so it is added back once.
			const int dark = sums[static_cast<size_t>(y0 + side) * w + x0 + side] - sums[static_cast<size_t>(y0) * w + x0 + side] -
			                 sums[static_cast<size_t>(y0 + side) * w + x0] + sums[static_cast<size_t>(y0) * w + x0];
			if (dark >= needed)
			{
				if (x)
					*x = x0;
				if (y)
					*y = y0;
				return true;
			}
		}
	return false;
}

double ScreenPicture::edgeWidth(int x, int y, bool alongX, int* step) const
{
	auto at = [&](int offset) { return alongX ? luma(x + offset, y) : luma(x, y + offset); };
	const int jump = std::abs(at(1) - at(0));
	if (step)
		*step = jump;
	int low = 255;
	int high = 0;
	// Six pixels on each side of the edge. Near the border, luma's 0 for outside pixels enters the
	// range and can widen the result.
	for (int offset = -5; offset <= 6; ++offset)
	{
		low = std::min(low, at(offset));
		high = std::max(high, at(offset));
	}
	// A climb of 200 with a step of 50 gives 4. Without a step there is no edge, and the huge
	// value reads as extremely soft.
	return jump > 0 ? static_cast<double>(high - low) / jump : 1e9;
}

namespace
{
/// The autocorrelation of value(along, across) over the strip, its mean taken off, over lag 0's.
template <typename Value>
std::vector<double> stripAutocorrelation(const Value& value, int along0, int across0, int length, int breadth,
                                         int maxLag)
{
	double mean = 0.0;
	for (int across = across0; across < across0 + breadth; ++across)
		for (int along = along0; along < along0 + length; ++along)
			mean += value(along, across);
	mean /= static_cast<double>(length) * breadth;
	std::vector<double> result;
	for (int lag = 0; lag <= maxLag; ++lag)
	{
		double sum = 0.0;
		int pairs = 0;
		for (int across = across0; across < across0 + breadth; ++across)
			for (int along = along0; along + lag < along0 + length; ++along)
			{
				sum += (value(along, across) - mean) * (value(along + lag, across) - mean);
				++pairs;
			}
		// Longer lags have fewer pairs, so each sum is divided by its own count; a lag as long as
		// the strip has none and gives 0.
		result.push_back(pairs > 0 ? sum / pairs : 0.0);
	}
	// Copied out because the loop overwrites result[0] first. A flat strip has 0 here, and its
	// whole profile becomes 0.
	const double atZero = result.empty() ? 0.0 : result[0];
	for (double& v : result)
		v = atZero > 0.0 ? v / atZero : 0.0;
	return result;
}
} // namespace

std::vector<double> ScreenPicture::autocorrelation(int cx, int cy, bool alongX, int maxLag, int length,
                                                   int breadth) const
{
	auto at = [&](int along, int across) { return alongX ? luma(along, across) : luma(across, along); };
	return stripAutocorrelation(at, (alongX ? cx : cy) - length / 2, (alongX ? cy : cx) - breadth / 2, length, breadth,
	                            maxLag);
}

std::vector<double> ScreenPicture::detailAutocorrelation(int cx, int cy, bool alongX, int maxLag, int length,
                                                         int breadth) const
{
	auto step = [&](int along, int across) {
		return alongX ? luma(along + 1, across) - luma(along, across) : luma(across, along + 1) - luma(across, along);
	};
	return stripAutocorrelation(step, (alongX ? cx : cy) - length / 2, (alongX ? cy : cx) - breadth / 2, length,
	                            breadth, maxLag);
}

int ScreenPicture::secondaryPeakLag(const std::vector<double>& profile, double tolerance,
                                    const std::vector<double>& sharp, size_t from)
{
	// Lag 0 is the profile's own peak, so the search may not start there; a hit is at least lag 2,
	// which leaves 0 free for none.
	if (from < 1 || profile.size() < from + 1)
		return 0;
	const bool compared = sharp.size() >= profile.size();
	double lowest = profile[from];
	double sharpLowest = compared ? sharp[from] : 0.0;
	for (size_t lag = from + 1; lag < profile.size(); ++lag)
	{
		const bool sharpRises = compared && sharp[lag] > sharpLowest + tolerance;
		// With tolerance 0.1, the profile 1, 0.5, 0.2, 0.25, 0.4 answers 4: 0.25 stays under 0.2 +
		// 0.1, 0.4 does not.
		if (profile[lag] > lowest + tolerance && !sharpRises)
			return static_cast<int>(lag);
		lowest = std::min(lowest, profile[lag]);
		if (compared)
			sharpLowest = std::min(sharpLowest, sharp[lag]);
	}
	return 0;
}

bool ScreenPicture::savePng(const std::string& path) const
{
	if (_rgba.empty())
		return false;
	const size_t row = static_cast<size_t>(_width) * 4;
	std::vector<uint8_t> flipped(_rgba.size());
	// The rows are stored bottom first, so with height 3 output row 0 takes stored row 2.
	for (int y = 0; y < _height; ++y)
		std::memcpy(&flipped[static_cast<size_t>(y) * row], &_rgba[static_cast<size_t>(_height - 1 - y) * row], row);
	// The screen's alpha is whatever the effect left: the picture is shown opaque.
	for (size_t i = 3; i < flipped.size(); i += 4)
		flipped[i] = 255;
	return stbi_write_png(path.c_str(), _width, _height, 4, flipped.data(), static_cast<int>(row)) != 0;
}
