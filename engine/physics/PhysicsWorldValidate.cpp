// PhysicsWorld::Validate: what the world derives from its proxies, derived again and compared.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ProxyBody.h"

namespace engine {

namespace {

// Equal, or both NaN: a shape at a non-finite place is kept as it is.
bool Same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
bool Same(Vector2 a, Vector2 b) {
    return Same(a.x, b.x) && Same(a.y, b.y);
}
bool Same(const Bounds& a, const Bounds& b) {
    return Same(a.Min, b.Min) && Same(a.Max, b.Max);
}
// The shape is compared as a pointer, not by its contents, so two bodies match only when they
// refer to the same shape object.
bool Same(const detail::ProxyBody& a, const detail::ProxyBody& b) {
    return Same(a.center, b.center) && Same(a.axisX, b.axisX) && Same(a.half, b.half) &&
           Same(a.radius, b.radius) && Same(a.depth, b.depth) && a.shape == b.shape && a.rounded == b.rounded;
}

// A null collider or object gives "?", so a message can still be built when the missing object is
// itself the problem.
std::string Named(const Collider2D* c) {
    const SceneObject* o = c ? c->GetSceneObject() : nullptr;
    return "collider on \"" + (o ? o->Name() : std::string("?")) + "\"";
}

} // namespace

// Returns the first mismatch found. The checks build on each other: each proxy is matched to its
// collider, its object and its place in its layer's set, then each set's size and inner state are
// checked, then the mask indexes that read those sets. State that is marked for a rebuild is
// skipped, since it may differ until then.
Status PhysicsWorld::Validate() const {
    // Both arrays are read with the same index k below, so equal sizes come first.
    if (_proxyShapes.size() != _proxies.size())
        return Problem("the proxies and their shape records differ in number");
    // Layers and listeners as the last sync saw them hold only while no object changed since.
    const bool structureSeen = _structureKnown && SceneObject::StructureVersion() == _structureSeen;
    std::vector<int> perLayer(PhysicsLayers::COUNT, 0);
    for (size_t k = 0; k < _proxies.size(); ++k) {
        const detail::Proxy& p = _proxies[k];
        const std::string at = "proxy " + std::to_string(k);
        Collider2D* c = p.collider;
        // A collider stores one proxy index, so this also catches two proxies that share a
        // collider: at least one of them has a k that differs.
        if (!c || c->_proxy != static_cast<int>(k))
            return Problem("its collider does not point back at it", {}, at);
        const SceneObject* o = c->GetSceneObject();
        if (!o || p.transform != &o->GetTransform())
            return Problem("it holds another object's transform", {}, at + ", " + Named(c));
        // The layer is used below as a shift count and as an index into perLayer and _layerSets,
        // so its range has to be settled first.
        if (!PhysicsLayers::IsValid(p.layer))
            return Problem("its layer is outside 0-31", {}, at + ", " + Named(c));
        if (structureSeen && p.layer != LayerOf(c))
            return Problem("its layer is not its object's", {}, at + ", " + Named(c));
        if (p.setIndex == detail::Proxy::PENDING) {
            if (std::find(_pending.begin(), _pending.end(), c) == _pending.end())
                return Problem("it waits for its set but is not in the waiting list", {}, at + ", " + Named(c));
            continue; // into its set before anything reads it
        }
        // Proxies that still wait for a set were skipped above. Counting them would make the
        // layer's set look too small in the size check after this loop.
        ++perLayer[static_cast<size_t>(p.layer)];
        const bool unchanged = c->_shapeSerial == p.snapshotSerial; // not rebuilt since its snapshot
        // A staged circle is compared only while the collider's serial is the one it was staged
        // from; after a later rebuild the two may differ. Another kind of shape with a current
        // staged circle is an error.
        if (p.staged && c->_shapeSerial == p.stagedSerial &&
            !(c->_shape.Kind() == ColliderShape::EnumShapeKind::Circle && Same(p.center, c->_shape.CircleCenter()) &&
              Same(p.radius, c->_shape.CircleRadius()) && Same(p.depth, c->_depth)))
            return Problem("its staged circle is not its collider's shape", {}, at + ", " + Named(c));
        // One bit per layer: with _dirtyLayers at 0b1000, proxies of layer 3 stop here and those
        // of layer 2 go on.
        if ((_dirtyLayers >> p.layer) & 1u)
            continue; // its set is rebuilt before anything reads it
        const detail::ColliderSet& set = _layerSets[static_cast<size_t>(p.layer)];
        // The range test comes first, so that Member is asked only for an index the set has.
        if (p.setIndex < 0 || p.setIndex >= set.Size() || set.Member(p.setIndex) != c)
            return Problem("its layer's set holds something else at its index", {}, at + ", " + Named(c));
        if (structureSeen && set.IsListening(p.setIndex) != c->HasListener())
            return Problem("its set's listening flag is not its object's", {}, at + ", " + Named(c));
        if (!unchanged)
            continue; // rebuilt since (by its own query): the set keeps the sync's snapshot
        const ColliderShape& shape = c->_shape;
        const detail::ProxyShape& copy = _proxyShapes[k];
        const bool circle = shape.Kind() == ColliderShape::EnumShapeKind::Circle;
        // Circles need no copy. For other shapes the copy must exist, carry the collider's serial
        // and have the same bounds; its vertices are not compared.
        if (!circle && (!copy.copy || copy.serial != c->_shapeSerial || !Same(copy.copy->GetBounds(), shape.GetBounds())))
            return Problem("its shape copy is not its collider's shape", {}, at + ", " + Named(c));
        // The expected body is derived from the collider's shape but is given the copy as the
        // shape to test, because Same compares that pointer.
        const ColliderShape* tested = circle ? nullptr : copy.copy.get();
        if (!Same(set.BoundsOf(p.setIndex), shape.GetBounds()) ||
            !Same(set.Body(p.setIndex), detail::ProxyBody::Of(shape, tested, c->_depth)))
            return Problem("its set holds other bounds or another body than its shape gives", {},
                           at + ", " + Named(c));
    }
    for (int layer = 0; layer < PhysicsLayers::COUNT; ++layer) {
        if ((_dirtyLayers >> layer) & 1u)
            continue;
        const detail::ColliderSet& set = _layerSets[static_cast<size_t>(layer)];
        const std::string at = "layer " + std::to_string(layer);
        // With every proxy of the layer found at its own index, equal counts leave no stranger.
        if (set.Size() != perLayer[static_cast<size_t>(layer)])
            return Problem("its set holds " + std::to_string(set.Size()) + " members for " +
                               std::to_string(perLayer[static_cast<size_t>(layer)]) + " proxies",
                           {}, at);
        if (Status s = set.Validate(); !s)
            return std::move(s.TakeError()).Within(at);
    }
    for (const detail::MaskIndex& index : _maskIndexes) {
        // An index is checked only if it is current and covers no dirty layer: a mask of 0b0110
        // with dirty layers 0b0100 shares a bit and is skipped.
        if (!index.IsCurrent(_snapshotVersion) || (index.Mask() & _dirtyLayers))
            continue; // rebuilt before its next use
        if (Status s = index.Validate(_layerSets); !s)
            return s;
    }
    return {};
}

} // namespace engine
