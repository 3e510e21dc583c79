#pragma once

#include "engine/base/math.h"

namespace engine {
class Fields;
}

/// A position as the progress files spell it.
struct Vector3Data {
    float X = 0.f, Y = 0.f, Z = 0.f;

    void Describe(engine::Fields& fields);
    bool operator==(const Vector3Data&) const = default;
};

namespace DataExtensions {

inline Vector3Data AsVectorData(engine::Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline engine::Vec3 AsVexoVector(const Vector3Data& data) {
    return {data.X, data.Y, data.Z};
}

}  // namespace DataExtensions
