#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float h = deg * DEG_TO_RAD * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    if (xDeg == 0 && yDeg == 0) return AngleAxis(zDeg, {0, 0, 1});
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quaternion Quaternion::TurnFromX(Vector2 direction) {
    // Half the turn points halfway between x and d, along x + d/|d|, or along the same line
    // written without the sum that cancels when d points backwards. Scaled first, so that
    // neither a tiny nor a huge direction leaves the range of the squares.
    const float largest = std::max(std::fabs(direction.x), std::fabs(direction.y));
    if (!(largest > 0))
        return Identity();
    const Vector2 d = direction / largest;
    const float length = d.Length();
    Vector2 half{length + d.x, d.y};
    if (d.x < 0)
        half = d.y >= 0 ? Vector2{d.y, length - d.x} : Vector2{-d.y, d.x - length};
    const float n = half.Length();
    if (!(n > 0))
        return Identity();
    return {0, 0, half.y / n, half.x / n};
}

Quaternion Quaternion::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-9f) return Identity();
    return {x / l, y / l, z / l, w / l};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float th = std::acos(d);
    float s0 = std::sin((1 - t) * th) / std::sin(th), s1 = std::sin(t * th) / std::sin(th);
    return {a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1};
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 359.9995f) r = 0;
    return r;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Y * X * Z composition.
    float sinX = 2.0f * (w * x - y * z);
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {Wrap360(ex * RAD_TO_DEG), Wrap360(ey * RAD_TO_DEG), Wrap360(ez * RAD_TO_DEG)};
}

} // namespace engine
