/*
 * Tests a vertical scroll view by dragging, by wheel and by direct positioning, and then list and
 * grid views that fill it with recycled cells. A view 400 units high shows 1000 units of content
 * hung from its top edge, so the content's y runs from 0 at the top to 600 at the end and grows as
 * the content rises. The list tests reuse this set-up, but there the content's height follows from
 * the item count. Their callbacks record what is made and bound, which shows whether cells are
 * reused.
 */
#include <cmath>
#include <set>
#include <string>

#include "tests/engine/ui/UITestApp.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

class ScrollTest : public UITest {
protected:
    // The base set-up has to come first, since the rects need the scene it prepares. With anchors
    // and pivot on the view's top edge, the content takes the view's width, and its y offset is
    // directly the distance scrolled.
    void SetUp() override {
        UITest::SetUp();
        RectTransform& view = Rect("Scroll", nullptr, {0, 0}, {400, 400});
        view.GetSceneObject()->AddComponent<RectMask2D>();
        scroll = view.GetSceneObject()->AddComponent<ScrollRect>();
        scroll->SetAxes(false, true);
        content = &Rect("Content", view.GetSceneObject(), {0, 0}, {0, 1000}, false);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        Frame();
    }
    float Y() const { return content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, DraggingMovesTheContentAndInertiaCarriesItOn) {
    Down({0, -100});
    Frame();
    Move({0, -60}); // past the drag threshold: the drag begins here
    Frame();
    for (int i = 1; i <= 5; ++i) {
        Move({0, -60.0f + 30.0f * static_cast<float>(i)});
        Frame();
    }
    // The drag is measured from -60, where it began, to 90, which makes 150 units. The 40 units
    // that crossed the threshold do not move the content.
    EXPECT_NEAR(Y(), 150, 1e-3);
    Up({0, 90});
    Frame();
    float released = Y();
    EXPECT_GT(scroll->Velocity().y, 0);
    Frame(10);
    EXPECT_GT(Y(), released) << "inertia keeps it going";
    float speed = scroll->Velocity().y;
    Frame(10);
    EXPECT_LT(scroll->Velocity().y, speed) << "and slows down";
    Frame(600);
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_LE(Y(), 600 + 1e-3) << "never past the end once settled";
}

TEST_F(ScrollTest, PulledPastTheEdgeItStretchesAndSpringsBack) {
    Down({0, 0});
    Frame();
    Move({0, -40});
    Frame();
    Move({0, -240}); // 200 units beyond the top edge
    Frame();
    EXPECT_LT(Y(), -1);
    EXPECT_GT(Y(), -200) << "elastic resistance";
    // The pull of 200 goes through the resistance curve for a view 400 high. The sign is negative
    // because the content hangs below its rest position.
    EXPECT_NEAR(Y(), -ScrollRect::RubberDelta(200, 400), 1e-3);
    Up({0, -240});
    Frame(60);
    EXPECT_NEAR(Y(), 0, 0.5f);

    scroll->SetMovementType(EnumMovementType::Clamped);
    Down({0, 0});
    Frame();
    Move({0, -40});
    Frame();
    Move({0, -240});
    Frame();
    EXPECT_NEAR(Y(), 0, 1e-3) << "clamped stops at the edge";
    Up({0, -240});
    Frame();
}

TEST_F(ScrollTest, NormalizedPositionRunsFromBottomToTopAndReportsChanges) {
    std::vector<float> values;
    scroll->OnValueChanged().AddListener([&](Vector2 v) { values.push_back(v.y); });
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-5) << "the top is showing";
    // Normalised 1 is the top and 0 the bottom, so the y offset is (1 - value) * 600. The listener
    // must be told inside the setter, as no frame runs before the recorded values are checked.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 600, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 300, 1e-3);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-5);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 0, 1e-5);
    EXPECT_NEAR(values[1], 0.5f, 1e-5);
}

// The wheel as the window delivers it: turned towards the player (y < 0) shows what is below, so the
// content rises; a flipped wheel reports the opposite sign for the same turn.
TEST_F(ScrollTest, MouseWheelScrollsTheWayItTurns) {
    struct Case {
        const char* name;
        int wheelY;
        bool flipped;
        float rise;
    };
    const Case cases[] = {
        {"towards the player", -1, false, 40},
        {"away from the player", 1, false, -40},
        {"towards the player, flipped", 1, true, 40},
        {"two steps away", 2, false, -80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting in the middle leaves 300 units of room either way and makes 0.5 the reference
        // for the last check.
        scroll->SetVerticalNormalizedPosition(0.5f);
        Move({0, 0}); // the pointer over the view
        Frame();
        const float before = Y();
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.wheelY;
        e.wheel.direction = c.flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        Events().HandleSdlEvent(e);
        Frame();
        // The table is written for 40 units a step, so dividing by 40 turns rise into steps: -80
        // means two steps, whatever the sensitivity.
        EXPECT_NEAR(Y() - before, c.rise * scroll->ScrollSensitivity() / 40, 1e-3);
        EXPECT_EQ(scroll->VerticalNormalizedPosition() < 0.5f, c.rise > 0) << "showing further down";
    }
}

TEST_F(ScrollTest, DraggingFromAButtonScrollsInsteadOfClicking) {
    RectTransform& rt = Rect("Item", content->GetSceneObject(), {0, -50}, {300, 80});
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetAnchoredPosition({0, -50});
    auto* button = rt.GetSceneObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Frame();
    // The item's centre lies 50 below the content's top edge at 200, so 150 hits it. The move to
    // 200 then starts a drag, which takes the press away from the button.
    Down({0, 150});
    Frame();
    Move({0, 200});
    Frame();
    Move({0, 230});
    Frame();
    Up({0, 230});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Y(), 0);
    // A plain tap on it still clicks.
    scroll->StopMovement();
    content->SetAnchoredPosition({0, 0});
    Frame();
    Down({0, 150});
    Up({0, 150});
    Frame();
    EXPECT_EQ(clicks, 1);
}

class ListTest : public ScrollTest {
protected:
    template <class View>
    View* Make(Vector2 cellSize) {
        auto* view = scroll->GetSceneObject()->AddComponent<View>();
        view->SetCellSize(cellSize);
        view->SetCellFactory([this](SceneObject& parent) {
            ++made;
            return SceneObject::Create("Cell", &parent);
        });
        // Naming a cell after its index lets a test read from the cell which item it shows. A
        // reused cell is renamed when it is bound again, while made stays as it was.
        view->SetCellBinder([this](SceneObject& cell, int index) {
            cell.SetName(std::to_string(index));
            bound.insert(index);
        });
        Frame();
        return view;
    }
    int made = 0;
    std::set<int> bound;
};

TEST_F(ListTest, AThousandItemsMakeOnlyTheCellsInViewPlusAMargin) {
    ListView* list = Make<ListView>({400, 100});
    list->SetItemCount(1000);
    Frame();
    EXPECT_FLOAT_EQ(content->Size().y, 100000);
    // Four lines show; one more below as the margin.
    EXPECT_EQ(list->CreatedCellCount(), 5);
    EXPECT_EQ(made, 5);
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(list->GetCell(i), nullptr) << i;
    EXPECT_EQ(list->GetCell(5), nullptr);

    // Scroll through a stretch of the list: cells are reused, not made.
    for (int step = 1; step <= 200; ++step) {
        content->SetAnchoredPosition({0, 37.0f * static_cast<float>(step)});
        Frame();
        int firstInView = static_cast<int>(37.0f * static_cast<float>(step) / 100);
        SceneObject* cell = list->GetCell(firstInView);
        ASSERT_NE(cell, nullptr) << step;
        EXPECT_EQ(cell->Name(), std::to_string(firstInView));
    }
    // Five lines in view when one is cut at each edge, and a margin line on either side.
    EXPECT_EQ(list->CreatedCellCount(), 7);
    EXPECT_LE(list->ActiveCellCount(), 7);
    EXPECT_GE(static_cast<int>(bound.size()), 70);
}

TEST_F(ListTest, JumpToIndexBringsItsCellToTheTopWithinTheContent) {
    ListView* list = Make<ListView>({400, 100});
    list->SetItemCount(1000);
    list->JumpTo(500);
    Frame();
    EXPECT_NEAR(Y(), 50000, 1e-2);
    SceneObject* cell = list->GetCell(500);
    ASSERT_NE(cell, nullptr);
    Vector3 cellCorners[4], viewCorners[4];
    RectTransform::Ensure(*cell).GetWorldCorners(cellCorners);
    RectTransform::Ensure(*scroll->GetSceneObject()).GetWorldCorners(viewCorners);
    EXPECT_NEAR(cellCorners[1].y, viewCorners[1].y, 1e-2) << "its top at the view's top";
    EXPECT_NE(list->GetCell(499), nullptr) << "the margin above";
    EXPECT_EQ(list->GetCell(497), nullptr);

    list->JumpTo(999);
    Frame();
    // Item 999 would need y 99900, but the offset stops where the content's end meets the view's
    // bottom, at 99600.
    EXPECT_NEAR(Y(), 100000 - 400, 1e-2) << "the last item cannot reach the top";
    EXPECT_NE(list->GetCell(999), nullptr);
    EXPECT_LE(list->CreatedCellCount(), 7);

    int told = -2;
    list->OnSelectionChanged().AddListener([&](int i) { told = i; });
    list->Select(998);
    EXPECT_EQ(told, 998);
    EXPECT_EQ(list->SelectedIndex(), 998);
    // An index past the end clears the selection instead of being clamped to the last item.
    list->Select(5000);
    EXPECT_EQ(list->SelectedIndex(), -1);
}

TEST_F(ListTest, AGridFillsLinesOfCellsAndLeavesTheLastOnePartial) {
    GridView* grid = Make<GridView>({100, 100});
    grid->SetConstraintCount(4);
    grid->SetItemCount(42);
    Frame();
    // 42 items at 4 a line make 10 full lines and one of 2, so 11 lines. Four lines in view and
    // one margin line below give the 20 cells.
    EXPECT_FLOAT_EQ(content->Size().y, 11 * 100);
    EXPECT_EQ(grid->CreatedCellCount(), 20);
    grid->JumpTo(41);
    Frame();
    EXPECT_NE(grid->GetCell(41), nullptr);
    EXPECT_EQ(grid->GetCell(42), nullptr);
    EXPECT_EQ(grid->IndexOfCell(grid->GetCell(40)), 40);
    EXPECT_LE(grid->CreatedCellCount(), 24);
}

} // namespace
} // namespace uitest
