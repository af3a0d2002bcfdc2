#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/UIDrawEntry.h"

namespace engine {

class CanvasScaler;
class RectTransform;

// A screen-space overlay canvas: the UI below it is laid out against the canvas rect
// (the letterboxed viewport divided by the scaler's factor) and drawn after the world, canvases
// by ascending sorting order. The root canvas drives its own Transform so that world positions
// below it are screen pixels. A canvas nested in another one is laid out by it; with
// overrideSorting it draws (and is ray-cast) at its own sorting order.
//
// Template fields: sortingOrder (int), overrideSorting (bool), renderMode ("screenSpaceOverlay").
class Canvas : public Component {
public:
    static constexpr const char* TYPE = "Canvas";

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool o) { _overrideSorting = o; }

    bool IsRootCanvas() const { return _isRoot; }
    // Screen pixels per canvas unit, and the canvas size in its units (root canvases).
    float ScaleFactor() const;
    Vector2 CanvasSize() const;
    // The graphics drawn with this canvas, in draw order, from the last layout.
    const std::vector<UIDrawEntry>& Entries() const { return _entries; }
    unsigned long long Sequence() const { return _sequence; }

    static const std::vector<Canvas*>& Live() { return _live; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

private:
    friend class UILayout;
    friend class CanvasScaler;
    friend class UISystem;

    static inline std::vector<Canvas*> _live;
    static inline unsigned long long _nextSequence = 1;
    unsigned long long _sequence = 0;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _isRoot = true;
    Ref<RectTransform> _rect;
    std::vector<UIDrawEntry> _entries;
};

} // namespace engine
