/*
 * Compares the grid's answers with a plain scan over the same boxes. A grid is built once from a
 * list of bounds and then queried many times, writing the indices of the boxes it finds into a
 * buffer the caller provides. The order of those indices is not fixed, so they are sorted before
 * comparison. Crowds near and far from the origin and non-finite bounds cover the numeric edge
 * cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/detail/UniformGrid.h"

namespace {

using engine::Bounds;
using engine::detail::UniformGrid;
using engine::Vector2;

// Goes through the boxes in index order, so the result is already ascending and can be compared
// with sorted ids.
std::vector<int> Expected(const std::vector<Bounds>& boxes, const Bounds& query) {
    std::vector<int> ids;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].Intersects(query))
            ids.push_back(static_cast<int>(i));
    return ids;
}

// Every box meeting the query, each once, for queries from points to the whole set, boxes
// touching exactly, empty boxes, and a crowd far from the origin where rounding is coarse.
TEST(UniformGridTest, QueriesMatchBruteForce) {
    struct Crowd {
        const char* name;
        Vector2 origin;
        float spread;
    };
    // Around 250000 neighbouring floats are 1/64 apart, so box edges there snap to a coarse
    // raster.
    for (const Crowd& crowd : {Crowd{"near", {0, 0}, 30}, Crowd{"far", {250000, -125000}, 30}}) {
        engine::Random rnd(7);
        std::vector<Bounds> boxes;
        for (int i = 0; i < 400; ++i) {
            const Vector2 c = crowd.origin + Vector2{rnd.Value(), rnd.Value()} * crowd.spread;
            // Eight of the 400 boxes have no size at all and must still be found.
            const Vector2 half = i % 50 == 0 ? Vector2{} : Vector2{0.05f + rnd.Value(), 0.05f + rnd.Value() * 2};
            boxes.push_back(Bounds::FromCenter(c, half));
        }
        // Reaches 40 to either side, well past the crowd, so many queries can meet it and it must
        // still be reported once.
        boxes.push_back(Bounds::FromCenter(crowd.origin, {40, 0.5f}));
        UniformGrid grid;
        grid.Build(boxes);
        // The spare slot leaves room for a repeated id even when every box is found.
        std::vector<int> out(boxes.size() + 1);
        for (int q = 0; q < 3000; ++q) {
            Bounds query;
            if (q % 3 == 0) {
                // Exactly touching one box from the right, at any size.
                const Bounds& b = boxes[static_cast<size_t>(q) % boxes.size()];
                const float w = rnd.Value() * (q % 2 ? 0.1f : 3.0f);
                // Reuses the box's own Max.x as the left edge, so the two touch without any
                // rounding.
                query = {{b.Max.x, b.Min.y}, {b.Max.x + w, b.Min.y + w}};
            } else {
                // Centres fall up to 2 outside the crowd, so the borders are queried too.
                const Vector2 c = crowd.origin + Vector2{rnd.Value(), rnd.Value()} * (crowd.spread + 4) - Vector2{2, 2};
                const float r = q % 7 == 0 ? rnd.Value() * 10 : rnd.Value() * 0.4f;
                query = Bounds::FromCenter(c, {r, r * (0.5f + rnd.Value())});
            }
            bool ascending;
            const int n = grid.Query(query, out, ascending);
            std::vector<int> found(out.begin(), out.begin() + n);
            // Query sets this when its ids are already in order; a false value promises nothing.
            if (ascending) {
                ASSERT_TRUE(std::is_sorted(found.begin(), found.end())) << crowd.name << " query " << q;
            }
            std::sort(found.begin(), found.end());
            // Comparing whole lists catches a missing, an extra and a repeated id alike.
            ASSERT_EQ(found, Expected(boxes, query)) << crowd.name << " query " << q;
        }
    }
}

// Broken boxes are inserted somewhere harmless and never reported.
TEST(UniformGridTest, NonFiniteBoxesAndQueriesFindNothingWrong) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    std::vector<Bounds> boxes{Bounds::FromCenter({0, 0}, {1, 1}), {{nan, 0}, {nan, 1}}, {{-inf, -1}, {inf, 1}},
                              Bounds::FromCenter({5, 5}, {1, 1})};
    UniformGrid grid;
    grid.Build(boxes);
    std::vector<int> out(boxes.size() + 1);
    auto find = [&](const Bounds& q) {
        std::vector<int> found(out.begin(), out.begin() + grid.Query(q, out));
        std::sort(found.begin(), found.end());
        return found;
    };
    // Box 2 has no end along x and covers y from -1 to 1, so it is found here but not around {5,
    // 5}.
    EXPECT_EQ(find(Bounds::FromCenter({0, 0}, {0.1f, 0.1f})), (std::vector<int>{0, 2}));
    EXPECT_EQ(find(Bounds::FromCenter({5, 5}, {0.1f, 0.1f})), (std::vector<int>{3}));
    EXPECT_EQ(find({{nan, nan}, {nan, nan}}), std::vector<int>{});
}

} // namespace
