/*
 * Shows a long list or grid with only enough cell objects for the lines in view plus a margin. The
 * setters mark the layout dirty; UpdateCells, run on scrolling and in LateUpdate, resizes the
 * content if needed, works out the visible index range and moves cells between _active and _spare.
 * A cell is placed and then given to the binder whenever it takes on an index. Items are grouped
 * into lines of _perLine across the scroll direction, and all positions follow from the index
 * alone.
 */
#include "engine/ui/VirtualizedView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* VirtualizedView::GetScrollRect() const {
    return _scroll.Get();
}

void VirtualizedView::Awake() {
    _scroll = GetSceneObject()->GetComponent<ScrollRect>();
    // Only reported: the other methods check for a missing ScrollRect and do nothing.
    if (!_scroll)
        Log::Error("\"" + GetSceneObject()->Name() + "\": a list or grid view needs a ScrollRect on its object");
    _active.reserve(64);
    _spare.reserve(64);
}

void VirtualizedView::Start() {
    if (ScrollRect* s = _scroll.Get())
        _scrollListener = s->OnValueChanged().AddListener([this](Vector2) { UpdateCells(); }, this);
    UpdateCells();
}

void VirtualizedView::OnDestroy() {
    if (ScrollRect* s = _scroll.Get())
        s->OnValueChanged().RemoveListener(_scrollListener);
}

// Picks up setters that only mark the layout dirty, and view size changes that raise no scroll
// event.
void VirtualizedView::LateUpdate() {
    UpdateCells();
}

void VirtualizedView::SetPerLine(int n) {
    // At least 1, since Lines and Place divide by it.
    _perLine = n < 1 ? 1 : n;
    _dirty = true;
}

void VirtualizedView::SetItemCount(int count) {
    _count = count < 0 ? 0 : count;
    _dirty = true;
    UpdateCells();
    // UpdateCells binds only cells that take on an index; this rebinds those that stayed, as their
    // items may have changed. New cells are bound twice, so the binder must stand repeated calls.
    Refresh();
}

void VirtualizedView::SetCellSize(Vector2 s) {
    _cellSize = s;
    _dirty = true;
}

void VirtualizedView::SetSpacing(Vector2 s) {
    _spacing = s;
    _dirty = true;
}

void VirtualizedView::SetPadding(RectPadding p) {
    _padding = p;
    _dirty = true;
}

// Rounds up: 10 items at 3 per line give 12 / 3 = 4 lines, and 0 items give 0.
int VirtualizedView::Lines() const {
    return (_count + _perLine - 1) / _perLine;
}

void VirtualizedView::SetUpContent() {
    ScrollRect* s = _scroll.Get();
    RectTransform* content = s ? s->Content() : nullptr;
    if (!content)
        return;
    int lines = Lines();
    float cell = _vertical ? _cellSize.y : _cellSize.x, gap = _vertical ? _spacing.y : _spacing.x;
    float pads = _vertical ? _padding.top + _padding.bottom : _padding.left + _padding.right;
    // One gap fewer than lines: 4 lines of 100 with gaps of 10 and 20 of padding make 450. The max
    // keeps an empty list from getting a negative gap.
    float total = pads + static_cast<float>(lines) * cell + static_cast<float>(std::max(0, lines - 1)) * gap;
    if (_vertical) {
        // Stretched across the view's width and hung from its top edge, so a longer list grows
        // downwards and the scroll offset stays measured from the top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, total});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({total, 0});
    }
    // Cleared only here, so a layout asked for before the content exists stays pending.
    _dirty = false;
    // Every cell may sit elsewhere now.
    for (Cell& c : _active)
        if (SceneObject* o = c.object.Get())
            Place(*o, c.index);
}

void VirtualizedView::Place(SceneObject& cell, int index) {
    int line = index / _perLine, within = index % _perLine;
    float x, y;
    if (_vertical) {
        x = _padding.left + static_cast<float>(within) * (_cellSize.x + _spacing.x);
        y = _padding.top + static_cast<float>(line) * (_cellSize.y + _spacing.y);
    } else {
        x = _padding.left + static_cast<float>(line) * (_cellSize.x + _spacing.x);
        y = _padding.top + static_cast<float>(within) * (_cellSize.y + _spacing.y);
    }
    RectTransform& rt = RectTransform::Ensure(cell);
    Vector2 pivot = rt.Pivot();
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta(_cellSize);
    // The anchored position refers to the pivot and y points up, hence the minus. The corner at
    // 110, 220 with a centred pivot becomes 160, -270.
    rt.SetAnchoredPosition({x + _cellSize.x * pivot.x, -(y + _cellSize.y * (1 - pivot.y))});
}

// The factory wins over the template, and with neither a plain object is made. May return null, in
// which case UpdateCells leaves that index without a cell.
SceneObject* VirtualizedView::MakeCell(RectTransform& content) {
    SceneObject& parent = *content.GetSceneObject();
    SceneObject* cell = nullptr;
    if (_factory)
        cell = _factory(parent);
    else if (_template)
        cell = _template->Instantiate(&parent);
    else
        cell = SceneObject::Create("Cell", &parent);
    if (!cell)
        return nullptr;
    // A factory may have put its object elsewhere; cells must be children of the content for Place
    // to hold.
    if (cell->Parent() != &parent)
        cell->SetParent(&parent, false);
    RectTransform::Ensure(*cell);
    ++_created;
    return cell;
}

VirtualizedView::Cell* VirtualizedView::Find(int index) {
    for (Cell& c : _active)
        if (c.index == index)
            return &c;
    return nullptr;
}

void VirtualizedView::UpdateCells() {
    ScrollRect* s = _scroll.Get();
    RectTransform* content = s ? s->Content() : nullptr;
    if (!content)
        return;
    // Remembered before SetUpContent clears the flag, so the early return below is not taken after
    // a relayout.
    bool relaid = _dirty;
    if (_dirty)
        SetUpContent();
    RectF v = s->ViewBounds(), c = s->ContentBounds();
    float step = _vertical ? _cellSize.y + _spacing.y : _cellSize.x + _spacing.x;
    // How far the content has scrolled past the view's start. With y up, Bottom() is the larger y
    // and so the upper edge.
    float offset = _vertical ? c.Bottom() - v.Bottom() : v.x - c.x;
    float viewLength = _vertical ? v.h : v.w;
    float pad = _vertical ? _padding.top : _padding.left;
    int lines = Lines();
    // An empty range, kept when there are no items or the step is not positive; it releases every
    // active cell.
    int first = 0, last = -1;
    if (lines > 0 && step > 0) {
        // With step 110, offset 250, view 400, no padding and margin 1, the first line is 2 - 1 =
        // 1 and the last 5 + 1 = 6. At 3 per line that is items 3 to 20. The 0.001 leaves out a
        // line that starts exactly at the view's far edge.
        int firstLine = static_cast<int>(std::floor((offset - pad) / step)) - _margin;
        int lastLine = static_cast<int>(std::floor((offset + viewLength - pad - 0.001f) / step)) + _margin;
        // Scrolling beyond either end still leaves one valid line, since lastLine is never below
        // firstLine.
        firstLine = std::clamp(firstLine, 0, lines - 1);
        lastLine = std::clamp(lastLine, firstLine, lines - 1);
        first = firstLine * _perLine;
        last = std::min(_count - 1, (lastLine + 1) * _perLine - 1);
    }
    if (first == _first && last == _last && !relaid)
        return;
    // Cells that left the view wait for the ones coming in.
    for (size_t i = _active.size(); i-- > 0;) {
        // The last cell fills the freed slot. Walking backwards means that cell has been checked
        // already, but _active ends up in no particular order.
        Cell& cell = _active[i];
        if (cell.object && cell.index >= first && cell.index <= last)
            continue;
        if (cell.object)
            _spare.push_back(cell.object);
        cell = _active.back();
        _active.pop_back();
    }
    for (int index = first; index <= last; ++index) {
        if (Find(index))
            continue;
        SceneObject* cell = nullptr;
        // Spares whose object has been destroyed meanwhile are dropped until a live one turns up.
        while (!cell && !_spare.empty()) {
            cell = _spare.back().Get();
            _spare.pop_back();
        }
        if (!cell)
            cell = MakeCell(*content);
        if (!cell)
            continue;
        if (!cell->ActiveSelf())
            cell->SetActive(true);
        Place(*cell, index);
        _active.push_back({cell, index});
        if (_binder)
            _binder(*cell, index);
    }
    // Done after reuse, so a cell that moves from one end to the other is not switched off and on
    // again.
    for (Ref<SceneObject>& spare : _spare)
        if (SceneObject* o = spare.Get(); o && o->ActiveSelf())
            o->SetActive(false);
    _first = first;
    _last = last;
}

void VirtualizedView::Refresh() {
    if (!_binder)
        return;
    for (size_t i = 0; i < _active.size(); ++i)
        if (SceneObject* o = _active[i].object.Get())
            _binder(*o, _active[i].index);
}

void VirtualizedView::JumpTo(int index, float alignment) {
    ScrollRect* s = _scroll.Get();
    RectTransform* content = s ? s->Content() : nullptr;
    if (!content || _count == 0)
        return;
    // The clamp below needs the content's current length.
    if (_dirty)
        SetUpContent();
    index = std::clamp(index, 0, _count - 1);
    int line = index / _perLine;
    RectF v = s->ViewBounds();
    float cell = _vertical ? _cellSize.y : _cellSize.x;
    float step = cell + (_vertical ? _spacing.y : _spacing.x);
    float viewLength = _vertical ? v.h : v.w;
    float pad = _vertical ? _padding.top : _padding.left;
    Vector2 size = content->Size();
    float contentLength = _vertical ? size.y : size.x;
    float offset = pad + static_cast<float>(line) * step - alignment * (viewLength - cell);
    // Content shorter than the view gives an upper bound of 0, so it stays at the start.
    offset = std::clamp(offset, 0.0f, std::max(0.0f, contentLength - viewLength));
    s->StopMovement();
    // The content hangs from the view's top (vertical) or left edge (horizontal).
    Vector2 at = content->AnchoredPosition();
    if (_vertical)
        at.y = offset;
    else
        at.x = -offset;
    content->SetAnchoredPosition(at);
    // Updates at once, so GetCell can find the item straight after the jump.
    UpdateCells();
}

void VirtualizedView::Select(int index) {
    // Any index outside the items means no selection.
    if (index < -1 || index >= _count)
        index = -1;
    if (index == _selected)
        return;
    // Stored before the event, so listeners and the binder already see the new selection.
    _selected = index;
    _onSelectionChanged.Invoke(index);
    Refresh();
}

// Null for an item outside the current range, even if the index is valid.
SceneObject* VirtualizedView::GetCell(int index) const {
    for (const Cell& c : _active)
        if (c.index == index)
            return c.object.Get();
    return nullptr;
}

int VirtualizedView::IndexOfCell(const SceneObject* cell) const {
    // The test on cell matters: a destroyed cell's reference yields null and would otherwise match
    // a null argument.
    for (const Cell& c : _active)
        if (c.object.Get() == cell && cell)
            return c.index;
    return -1;
}

void VirtualizedView::ReadFields(const FieldReader& fields) {
    fields.Read("itemCount", _count);
    fields.Read("cellSize", _cellSize);
    fields.Read("spacing", _spacing);
    std::vector<float> p;
    if (fields.Read("padding", p)) {
        if (p.size() == 4)
            _padding = {p[0], p[1], p[2], p[3]};
        else
            fields.Fail("padding", "expected [left, right, top, bottom]");
    }
    fields.Read("margin", _margin);
    fields.Read("vertical", _vertical);
    if (fields.Has("cellTemplate")) {
        auto parsed = ObjectTemplate::FromJson(fields.Raw().at("cellTemplate"), "cellTemplate");
        // A template that fails to parse leaves none, so MakeCell falls back to the factory or a
        // plain object.
        _template = parsed ? std::move(parsed).Value() : nullptr;
        if (!parsed)
            fields.Fail("cellTemplate", parsed.Error().Text());
    }
    _dirty = true;
}

} // namespace engine
