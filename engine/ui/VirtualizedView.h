#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ObjectTemplate;
class RectTransform;
class ScrollRect;
class SceneObject;

// Base of ListView and GridView: a long run of equal cells in the content of the ScrollRect on
// the same object, of which only those in view (plus `margin` lines before and after) exist.
// Cells leaving the view are reused for the ones coming in: the factory (or the cell template)
// makes a cell, the binder fills a cell for an index whenever it is given one. Lines run down
// the content (vertical) or to the right (horizontal), `perLine` cells each.
//
// Template fields: itemCount (int), cellSize, spacing ([x, y]), padding ([left, right, top,
// bottom]), margin (int lines, default 1), vertical (bool, default true), cellTemplate (an
// object template node, instantiated under the content for each new cell).
class VirtualizedView : public Component {
public:
    using CellFactory = std::function<SceneObject*(SceneObject& content)>;
    using CellBinder = std::function<void(SceneObject& cell, int index)>;

    void SetCellFactory(CellFactory factory) { _factory = std::move(factory); }
    void SetCellBinder(CellBinder binder) { _binder = std::move(binder); }
    void SetCellTemplate(std::shared_ptr<const ObjectTemplate> cellTemplate) { _template = std::move(cellTemplate); }

    int ItemCount() const { return _count; }
    // Sizes the content for that many items and refills the cells in view.
    void SetItemCount(int count);
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 s);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 s);
    RectPadding Padding() const { return _padding; }
    void SetPadding(RectPadding p);
    int Margin() const { return _margin; }
    void SetMargin(int lines) { _margin = lines < 0 ? 0 : lines; }
    bool IsVertical() const { return _vertical; }

    // Binds every cell in view again (the items changed).
    void Refresh();
    // Scrolls so that the item's line sits at alignment (0 the start of the view, 0.5 the
    // middle, 1 the end), as far as the content allows; stops any movement.
    void JumpTo(int index, float alignment = 0);

    int SelectedIndex() const { return _selected; }
    // Selects an item (-1 none): listeners are told and the cells bound again.
    void Select(int index);
    UIEvent<int>& OnSelectionChanged() { return _onSelectionChanged; }

    // The cell showing an item, or null when that item has no cell now.
    SceneObject* GetCell(int index) const;
    // The item a cell shows, or -1.
    int IndexOfCell(const SceneObject* cell) const;
    // Cells made so far (in use or waiting), and in use now.
    int CreatedCellCount() const { return _created; }
    int ActiveCellCount() const { return static_cast<int>(_active.size()); }
    ScrollRect* GetScrollRect() const;

    // Puts the right cells in view now (done each frame and when the scroll moves).
    void UpdateCells();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

protected:
    explicit VirtualizedView(int perLine) : _perLine(perLine < 1 ? 1 : perLine) {}
    void SetPerLine(int n);
    int PerLine() const { return _perLine; }

private:
    struct Cell {
        Ref<SceneObject> object;
        int index;
    };
    void SetUpContent();
    int Lines() const;
    void Place(SceneObject& cell, int index);
    SceneObject* MakeCell(RectTransform& content);
    Cell* Find(int index);

    CellFactory _factory;
    CellBinder _binder;
    std::shared_ptr<const ObjectTemplate> _template;
    Ref<ScrollRect> _scroll;
    int _count = 0;
    int _perLine;
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    RectPadding _padding;
    int _margin = 1;
    bool _vertical = true;
    int _selected = -1;
    int _created = 0;
    int _first = 0, _last = -1; // items in view last time
    bool _dirty = true;
    int _scrollListener = 0;
    std::vector<Cell> _active;
    std::vector<Ref<SceneObject>> _spare;
    UIEvent<int> _onSelectionChanged;
};

} // namespace engine
