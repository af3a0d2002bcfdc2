/*
 * Maintains the shared list of live renderables and the sorting and placement data the renderer
 * reads from them. OnEnable appends the object, while OnDisable and the destructor both leave
 * through Unlist. _slot holds the object's index in the list, or -1 when it is not listed, which
 * makes repeated calls harmless.
 */
#include "engine/render/Renderable.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Renderable::~Renderable() {
    Unlist();
}

void Renderable::SetSortingLayerName(std::string name) {
    _sortingLayer = std::move(name);
    // Forces a new lookup in SortingLayerIndex, provided SortingLayers::Version() is not 0 itself.
    _layerVersion = 0;
}

int Renderable::SortingLayerIndex() const {
    if (_layerVersion != SortingLayers::Version()) {
        _layerIndex = SortingLayers::IndexOf(_sortingLayer);
        _layerVersion = SortingLayers::Version();
    }
    return _layerIndex;
}

void Renderable::OnEnable() {
    if (_slot >= 0)
        return;
    _slot = static_cast<long>(_live.size());
    _sequence = _nextSequence++;
    _live.push_back(this);
}

void Renderable::OnDisable() {
    Unlist();
}

void Renderable::Unlist() {
    if (_slot < 0)
        return;
    // Swap-remove; the renderer sorts every frame, so list order does not matter.
    Renderable* last = _live.back();
    _live[static_cast<size_t>(_slot)] = last;
    // Removing A from [A, B, C] gives [C, B], so C must learn its new index 0.
    last->_slot = _slot;
    _live.pop_back();
    // Comes last because the object may itself be the last entry, whose _slot was just written.
    _slot = -1;
}

void Renderable::ReadFields(const FieldReader& fields) {
    std::string layer;
    if (fields.Read("sortingLayer", layer))
        SetSortingLayerName(layer);
    fields.Read("sortingOrder", _sortingOrder);
}

Affine2 Renderable::WorldMatrix() const {
    const Transform& t = GetTransform();
    Vector3 scale = t.LossyScale();
    Vector3 right = t.Right() * scale.x, up = t.Up() * scale.y;
    Vector3 p = t.Position();
    return Affine2::FromAxes({right.x, right.y}, {up.x, up.y}, {p.x, p.y});
}

} // namespace engine
