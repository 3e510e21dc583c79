#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

/// Sprites from PNG or JPEG pictures; empty when the bytes are neither.
class SpriteUtils {
public:
    static std::shared_ptr<engine::Sprite> GenerateSpriteFromArray(std::string_view bytes);
    static std::shared_ptr<engine::Sprite> GenerateSprite(std::string_view base64);
};

class CustomExtensions {
public:
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    /// 1 or -1; the greater `value`, the likelier 1.
    static int SetRandomSign(int value);
    static bool RandomBool();
};

class Matrix4x4Extentions {
public:
    /// Maps the local space of `from` into that of `to`.
    static engine::Affine TransformTo(engine::Ref<engine::SceneObject> from, engine::Ref<engine::SceneObject> to);
    static engine::Rect RectRelativeTo(engine::Ref<engine::RectTransform> rect, engine::Ref<engine::SceneObject> to);
};

namespace Utilities {

class ScreenUtils {
public:
    static float GetCurrentAspect();
};

/// Angles are in degrees.
class VectorUtils {
public:
    /// 0 for two points that coincide.
    static float GetAngleToTarget2D(engine::Vec3 from, engine::Vec3 target);
    static float WrapAngle(float angle);
    static float UnwrapAngle(float angle);
};

}  // namespace Utilities
