/*
 * Turns an outline into convex pieces when the points are set or read, and places those pieces in
 * the world when a shape is built. BuildShape reads only _pieces, so a change of _points needs
 * Partition and then ShapeChanged, in that order. An outline that cannot be split keeps its points
 * but has no pieces, and builds an empty shape.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

Status PolygonCollider2D::Partition() {
    // The vertex limit given here is also the size of the buffer in BuildShape, so a piece always
    // fits it.
    Result<PolygonPartition::Pieces> pieces = PolygonPartition::Split(_points, ColliderShape::MAX_CONVEX_VERTICES);
    if (!pieces) {
        // Drops the pieces of the previous outline, which would otherwise stay in use with the new
        // points.
        _pieces = {};
        return pieces.TakeError();
    }
    _pieces = std::move(pieces).Value();
    return {};
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    if (Status split = Partition(); !split) {
        const SceneObject* o = GetSceneObject();
        Log::Error("PolygonCollider2D" + (o ? " on \"" + o->Name() + "\"" : std::string()) + ": " +
                   split.Error().Text());
    }
    // Also needed after a failed split, so that the former shape gives way to the empty one.
    ShapeChanged();
}

void PolygonCollider2D::ReadFields(const FieldReader& fields) {
    Collider2D::ReadFields(fields);
    if (!fields.Has("points"))
        return;
    const auto& raw = fields.Raw()["points"];
    // Points are gathered aside, so a malformed entry, such as the second in [[0, 0], [1]], leaves
    // the current outline and pieces as they were.
    std::vector<Vector2> points;
    bool ok = raw.is_array();
    for (size_t i = 0; ok && i < raw.size(); ++i) {
        const auto& p = raw[i];
        ok = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
        if (ok)
            points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    if (!ok) {
        fields.Fail("points", "expected [[x, y], ...]");
        return;
    }
    _points = std::move(points);
    if (Status split = Partition(); !split)
        fields.Fail("points", split.Error().Text());
    ShapeChanged();
}

void PolygonCollider2D::BuildShape(const Pose2D& pose, ColliderShape& out) const {
    const int pieces = static_cast<int>(_pieces.counts.size());
    if (pieces == 0) {
        out.SetEmpty();
        return;
    }
    // The pieces are stored counter-clockwise, and a mirroring pose turns them clockwise: a scale
    // of (-1, 1) without rotation gives determinant -1.
    const bool reversed = pose.Determinant() < 0;
    const Vector2 offset = Offset();
    Vector2 world[ColliderShape::MAX_CONVEX_VERTICES];
    if (pieces == 1) {
        const int n = _pieces.counts[0];
        for (int i = 0; i < n; ++i)
            world[i] = pose.Apply(offset + _pieces.vertices[static_cast<size_t>(i)]);
        out.SetConvex(world, n, reversed);
        return;
    }
    out.ResizePieces(pieces);
    // Start of the current piece in the shared vertex array: with counts {3, 3}, the second piece
    // starts at 3.
    size_t at = 0;
    for (int p = 0; p < pieces; ++p) {
        const int n = _pieces.counts[static_cast<size_t>(p)];
        for (int i = 0; i < n; ++i)
            world[i] = pose.Apply(offset + _pieces.vertices[at + static_cast<size_t>(i)]);
        out.SetPiece(p, world, n, reversed);
        at += static_cast<size_t>(n);
    }
    out.FinishPieces();
}

} // namespace engine
