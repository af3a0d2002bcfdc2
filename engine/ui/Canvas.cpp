/*
 * Ties a canvas to its object's RectTransform and keeps the static list of enabled canvases. Awake
 * sets the links, OnEnable and OnDisable join and leave the list, and OnDestroy removes whatever
 * still points here. The scale and size are computed from the current viewport on each call, not
 * stored.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    RectTransform& rt = RectTransform::Ensure(*GetSceneObject());
    rt._canvas = this;
    _rect = &rt;
    _entries.reserve(64);
}

void Canvas::OnEnable() {
    // A new number on every enable, so a canvas switched off and on again counts as the latest.
    _sequence = _nextSequence++;
    if (std::find(_live.begin(), _live.end(), this) == _live.end())
        _live.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(_live, this);
    _entries.clear();
    // Cleared only if it still names this canvas, so a link to another root survives.
    if (RectTransform* rt = _rect.Get(); rt && rt->_rootCanvas == this)
        rt->_rootCanvas = nullptr;
}

void Canvas::OnDestroy() {
    std::erase(_live, this);
    if (RectTransform* rt = _rect.Get()) {
        if (rt->_canvas == this)
            rt->_canvas = nullptr;
        if (rt->_rootCanvas == this)
            rt->_rootCanvas = nullptr;
    }
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetSceneObject()->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled())
        return 1;
    RectF vp = Screen::Viewport();
    return scaler->ScaleFactorFor({vp.w, vp.h});
}

// The viewport in canvas units: 1080 x 2400 pixels at a factor of 1.5 give 720 x 1600.
Vector2 Canvas::CanvasSize() const {
    RectF vp = Screen::Viewport();
    float s = ScaleFactor();
    return {vp.w / s, vp.h / s};
}

void Canvas::ReadFields(const FieldReader& fields) {
    fields.Read("sortingOrder", _sortingOrder);
    fields.Read("overrideSorting", _overrideSorting);
    std::string mode;
    // A missing renderMode is accepted; only a different value is reported.
    if (fields.Read("renderMode", mode) && mode != "screenSpaceOverlay")
        fields.Fail("renderMode", "only \"screenSpaceOverlay\" is supported");
}

} // namespace engine
