/*
 * Checks how rectangles get their size and place from anchors, pivots, offsets, canvas scaling and
 * layout components. Typically a test sets properties, steps a frame so that transforms and
 * layouts are brought up to date, and compares with numbers worked out by hand. Local positions
 * are measured from the parent's centre here, so a 400 by 200 parent runs from -200 to 200 and
 * from -100 to 100. The scaler's formula is tested as a plain function without a scene.
 */
#include <cmath>

#include "tests/engine/ui/UITestApp.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

// The last two vectors are the expected results: size is the anchor span times the parent's size
// plus sizeDelta, and local is the pivot's place in the parent. For "top stretch" that gives 400 +
// 0 by 0 + 40, and y = 100 - 10 = 90.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vector2 size, local;
};

TEST_F(UITest, RectsFollowAnchorsPivotAndStretchAgainstTheParent) {
    const AnchorCase cases[] = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {50, 30}, {10, 20}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 30}, {50, 30}, {-195, -95}},
        {"stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {380, 190}, {0, 0}},
        {"top stretch", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {400, 40}, {0, 90}},
        {"right-bottom pivot", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50}, {50, 50}, {200, -100}},
    };
    RectTransform& parent = Rect("Parent", nullptr, {0, 0}, {400, 200});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = SceneObject::Create(c.name, parent.GetSceneObject());
        RectTransform& rt = RectTransform::Ensure(*o);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.position);
        Frame();
        EXPECT_EQ(rt.Size(), c.size);
        Vector3 local = o->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(local.x, c.local.x);
        EXPECT_FLOAT_EQ(local.y, c.local.y);
    }
}

TEST_F(UITest, OffsetsAreEdgesFromTheAnchors) {
    RectTransform& parent = Rect("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform& rt = Rect("Child", parent.GetSceneObject(), {0, 0}, {0, 0});
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    // Width is 400 - 10 - 30 = 360 and height 200 - 20 - 40 = 140. With a centred pivot the
    // position is the mean of the two offsets, (10 - 30) / 2 = -10. No frame is stepped, so the
    // getters must answer from the values just set.
    EXPECT_EQ(rt.Size(), (Vector2{360, 140}));
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(rt.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt.OffsetMax(), (Vector2{-30, -40}));
}

TEST_F(UITest, AnchoredChildrenFollowAParentThatResizes) {
    RectTransform& parent = Rect("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform& badge = Rect("Badge", parent.GetSceneObject(), {-5, -5}, {20, 20});
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    // The position is given again once anchors and pivot are final, since it is measured between
    // those two.
    badge.SetAnchoredPosition({-5, -5});
    Frame();
    parent.SetSizeDelta({600, 300});
    Frame();
    Vector3 corners[4];
    badge.GetWorldCorners(corners);
    // Top-right corner 5 units inside the parent's, in screen pixels (half a canvas unit each).
    Vector2 expected = ScreenAt({300 - 5, 150 - 5});
    EXPECT_NEAR(corners[2].x, expected.x, 1e-3);
    EXPECT_NEAR(corners[2].y, expected.y, 1e-3);
}

TEST_F(UITest, WorldPositionsUnderTheCanvasAreScreenPixels) {
    RectTransform& rt = Rect("Button", nullptr, {100, -200}, {50, 50});
    Frame();
    Vector3 world = rt.GetTransform().Position();
    Vector2 expected = ScreenAt({100, -200});
    EXPECT_NEAR(world.x, expected.x, 1e-3);
    EXPECT_NEAR(world.y, expected.y, 1e-3);
    // Moving the Transform moves the rect with it.
    rt.GetTransform().SetLocalPosition({40, 60, 0});
    // The write to the Transform must reach the anchored position at once, and the next frame must
    // not put the old position back.
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{40, 60}));
    Frame();
    EXPECT_EQ(rt.GetTransform().LocalPosition(), (Vector3{40, 60, 0}));
}

// Match 0 takes the width ratio and 1 the height ratio. In between, their logarithms are blended:
// for 1080 by 2400 the ratios are 1 and 1.25, so 0.5 gives about 1.118, not the plain mean 1.125.
TEST(CanvasScalerTest, MatchesWidthHeightOrABlendInLogSpace) {
    struct Case {
        Vector2 screen;
        float match, expected;
    } cases[] = {
        {{1080, 1920}, 0, 1},  {{540, 960}, 0, 0.5f},  {{1080, 2400}, 0, 1},
        {{1080, 2400}, 1, 1.25f}, {{1080, 2400}, 0.5f, std::sqrt(1.25f)}, {{2160, 1920}, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize(c.screen, {1080, 1920}, c.match), c.expected, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(UITest, TheCanvasIsTheReferenceSizeInsideTheLetterbox) {
    Screen::SetSize(1080, 2400);
    Frame();
    EXPECT_EQ(canvas->CanvasSize(), (Vector2{1080, 1920}));
    EXPECT_NEAR(canvas->ScaleFactor(), 1.0f, 1e-5);
    Screen::SetSize(540, 960);
    Frame();
    EXPECT_EQ(canvas->CanvasSize(), (Vector2{1080, 1920}));
    EXPECT_NEAR(canvas->ScaleFactor(), 0.5f, 1e-5);
    EXPECT_NEAR(canvasObject->GetTransform().LocalScale().x, 0.5f, 1e-6);
}

TEST_F(UITest, LayoutGroupsPlaceChildrenAndFittersSizeToThem) {
    RectTransform& column = Rect("Column", nullptr, {0, 0}, {300, 10}, false);
    auto* layout = column.GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({10, 10, 5, 5});
    layout->SetSpacing(4);
    column.GetSceneObject()->AddComponent<ContentSizeFitter>()->SetFit(EnumFitMode::Unconstrained,
                                                                      EnumFitMode::PreferredSize);
    RectTransform& a = Rect("A", column.GetSceneObject(), {0, 0}, {100, 40}, false);
    RectTransform& b = Rect("B", column.GetSceneObject(), {0, 0}, {80, 60}, false);
    Frame();
    // The sum, 114, replaces the initial height of 10. The width is unconstrained and stays 300,
    // which the x check below relies on.
    EXPECT_FLOAT_EQ(column.Size().y, 5 + 40 + 4 + 60 + 5);
    // Top-left alignment: A's top-left corner sits at the padding.
    Vector3 ca[4], cb[4], cc[4];
    // Local corners are relative to the rect's own pivot, so adding the local position moves them
    // into the parent's space. Index 1 is the top-left corner.
    a.GetLocalCorners(ca);
    Vector3 aTopLeft = a.GetTransform().LocalPosition() + ca[1];
    EXPECT_FLOAT_EQ(aTopLeft.x, -150 + 10);
    EXPECT_FLOAT_EQ(aTopLeft.y, column.Size().y * 0.5f - 5);
    b.GetLocalCorners(cb);
    Vector3 bTopLeft = b.GetTransform().LocalPosition() + cb[1];
    EXPECT_FLOAT_EQ(bTopLeft.y, aTopLeft.y - 40 - 4);

    RectTransform& grid = Rect("Grid", nullptr, {0, 0}, {230, 300}, false);
    auto* g = grid.GetSceneObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 10});
    RectTransform* cells[3];
    for (auto*& c : cells)
        c = &Rect("Cell", grid.GetSceneObject(), {0, 0}, {1, 1}, false);
    Frame();
    // Two columns fit in 230: the third cell starts the second row.
    cells[2]->GetLocalCorners(cc);
    Vector3 third = cells[2]->GetTransform().LocalPosition() + cc[1];
    EXPECT_FLOAT_EQ(third.x, -115);
    // The grid's top is at 150, and the second row starts one cell and one gap lower, 50 + 10.
    EXPECT_FLOAT_EQ(third.y, 150 - 60);
    EXPECT_EQ(cells[2]->Size(), (Vector2{100, 50}));
}

} // namespace
} // namespace uitest
