/*
 * Seeds two grids at the shape's full resolution with squared distances, one to the inside and one
 * to the outside, spreads both, and averages their difference into a field half as fine. All seeds
 * must be written before Spread runs, and the depths are read only after it.
 */
#include "engine/Canvas/Typography/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

// Marks a cell without a seed. It is finite because Crossing subtracts cells, and two infinities
// would give NaN there.
constexpr float Far = 1e6f;

/// Squared distances to the nearest seed, found exactly by one pass along the columns and one along the rows.
class SquaredDistances
{
public:
    SquaredDistances(int width, int height, float initial)
        : _width(width),
          _height(height),
          _cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), initial),
          _line(std::max(width, height)),
          _apexes(_line.size()),
          _borders(_line.size() + 1)
    {
    }

    float& At(int x, int y) { return _cells[y * _width + x]; }

    void Spread()
    {
        // The rows start from what the columns found, so each cell ends with the sum of a vertical
        // and a horizontal square.
        for (int x = 0; x < _width; ++x)
            SpreadAlong(&At(x, 0), _width, _height);
        for (int y = 0; y < _height; ++y)
            SpreadAlong(&At(0, y), 1, _width);
    }

private:
    // Each cell stands for a parabola with its apex there. First find which of them is lowest between which borders,
    // then read that lower envelope off.
    void SpreadAlong(float* cells, int stride, int count)
    {
        // The results overwrite the cells, so the heights of the parabolas are copied out first.
        for (int i = 0; i < count; ++i)
            _line[i] = cells[std::ptrdiff_t{i} * stride];

        int top = 0;
        _apexes[0] = 0;
        _borders[0] = -INFINITY;
        for (int i = 1; i < count; ++i)
        {
            float border = Crossing(_apexes[top], i);
            // Drops parabolas that the new one hides. For cells 0, 9, 0 the middle one begins at
            // 5, but the last crosses it at -3, so it goes and the last begins at 1. The border of
            // minus infinity stops this at the first apex.
            while (border <= _borders[top])
                border = Crossing(_apexes[--top], i);
            _apexes[++top] = i;
            _borders[top] = border;
        }
        _borders[top + 1] = INFINITY;

        for (int i = 0, lowest = 0; i < count; ++i)
        {
            while (_borders[lowest + 1] < float(i))
                ++lowest;
            const int away = i - _apexes[lowest];
            cells[std::ptrdiff_t{i} * stride] = _line[_apexes[lowest]] + float(away * away);
        }
    }

    float Crossing(int left, int right) const
    {
        return (_line[right] - _line[left] + float(right * right - left * left)) / float(2 * (right - left));
    }

    int _width;
    int _height;
    std::vector<float> _cells;
    std::vector<float> _line;
    std::vector<int> _apexes;
    std::vector<float> _borders;
};

} // namespace

Picture ToDistanceField(const Picture& shape, int reach)
{
    Picture field((shape.width + 1) / 2 + 2 * reach, (shape.height + 1) / 2 + 2 * reach);
    SquaredDistances toInside(field.width * 2, field.height * 2, Far);
    SquaredDistances toOutside(field.width * 2, field.height * 2, 0);

    // A partly covered pixel tells how far from its centre the edge passes.
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
        {
            const int alpha = shape.At(x, y).a;
            if (alpha == 0)
                continue;
            // Alpha 51 puts the edge 0.3 pixels away from a centre outside the shape, alpha 204 as
            // far from one inside.
            const float edge = 0.5f - float(alpha) / 255;
            toInside.At(x + 2 * reach, y + 2 * reach) = edge > 0 ? edge * edge : 0;
            toOutside.At(x + 2 * reach, y + 2 * reach) = alpha == 255 ? Far : edge < 0 ? edge * edge : 0;
        }
    toInside.Spread();
    toOutside.Spread();

    const auto depthAt = [&](int x, int y) { return std::sqrt(toOutside.At(x, y)) - std::sqrt(toInside.At(x, y)); };
    for (int y = 0; y < field.height; ++y)
        for (int x = 0; x < field.width; ++x)
        {
            // Four samples are averaged, then halved, since a field pixel spans two of the
            // shape's.
            const float depth = (depthAt(2 * x, 2 * y) + depthAt(2 * x + 1, 2 * y) + depthAt(2 * x, 2 * y + 1) +
                                 depthAt(2 * x + 1, 2 * y + 1)) /
                                8;
            // With a reach of 12, a depth of 6 gives 0.75, stored as 191.
            const float alpha = std::clamp(0.5f + depth / float(2 * reach), 0.f, 1.f);
            field.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
        }
    return field;
}

} // namespace Engine
