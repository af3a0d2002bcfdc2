#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Affine2.h"

namespace engine {

class DrawContext;

// Base of the components the renderer draws in the world. A live one (enabled, active)
// is on the draw list; the renderer sorts the list by sorting layer, order in layer,
// then distance (larger z further back) each frame. Subclasses that override OnEnable
// or OnDisable call the base.
class Renderable : public Component {
public:
    ~Renderable() override;

    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name);
    int SortingLayerIndex() const;
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    virtual void Draw(const DrawContext& ctx) = 0;

    void OnEnable() override;
    void OnDisable() override;
    // sortingLayer (string), sortingOrder (int).
    void ReadFields(const FieldReader& fields) override;

    // Local to world of the owner in 2D (x/y of its right and up axes, scaled).
    Affine2 WorldMatrix() const;

    static const std::vector<Renderable*>& Live() { return _live; }
    // Order of becoming live: among equal sort keys, later ones draw on top.
    unsigned long long Sequence() const { return _sequence; }

private:
    void Unlist();

    static inline std::vector<Renderable*> _live;
    static inline unsigned long long _nextSequence = 1;
    unsigned long long _sequence = 0;
    std::string _sortingLayer = "Default";
    mutable int _layerIndex = 0;
    mutable int _layerVersion = 0;
    int _sortingOrder = 0;
    long _slot = -1;
};

} // namespace engine
