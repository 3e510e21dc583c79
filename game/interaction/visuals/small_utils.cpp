/*
 * Stateless helpers for decoding pictures, drawing random values, converting between the local
 * spaces of two objects, and handling angles.
 */
#include "game/interaction/visuals/small_utils.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/storage/encoding.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

SpritePtr SpriteUtils::GenerateSpriteFromArray(std::string_view bytes) {
    const auto texture = Texture::Decode(bytes);
    return texture ? Sprite::Create(texture) : nullptr;
}

SpritePtr SpriteUtils::GenerateSprite(std::string_view base64) {
    // Bad base64 and bytes that do not decode as a picture both end in a null sprite.
    const auto bytes = Base64::Decode(base64);
    return bytes ? GenerateSpriteFromArray(std::string(bytes->begin(), bytes->end())) : nullptr;
}

int CustomExtensions::SetRandomSign(int value) {
    // With values drawn evenly from 0 to 1, a `value` of 1 gives either sign equally often and 2
    // gives 1 three times in four. Zero or less gives -1.
    return Random::Value() * float(value) > 0.5f ? 1 : -1;
}

bool CustomExtensions::RandomBool() {
    return Random::Value() > 0.5f;
}

Affine Matrix4x4Extentions::TransformTo(Ref<SceneObject> from, Ref<SceneObject> to) {
    const auto map = [&](Vec3 point) { return to->InverseTransformPoint(from->TransformPoint(point)); };
    const Affine unit;
    // An affine map is fixed by where it sends the origin and the tips of the three axes.
    // Subtracting the mapped origin leaves pure directions, without the offset between the
    // objects.
    const Vec3 origin = map(unit.origin);
    return {map(unit.x) - origin, map(unit.y) - origin, map(unit.z) - origin, origin};
}

Rect Matrix4x4Extentions::RectRelativeTo(Ref<RectTransform> rect, Ref<SceneObject> to) {
    const Affine map = TransformTo(rect->Owner(), to);
    return Rect::FromMinMax(map.Point(rect->GetRect().Min()), map.Point(rect->GetRect().Max()));
}

namespace Utilities {

float ScreenUtils::GetCurrentAspect() {
    return Screen::Aspect();
}

float VectorUtils::GetAngleToTarget2D(Vec3 from, Vec3 target) {
    const Vec3 direction = Normalized(target - from);
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

float VectorUtils::WrapAngle(float angle) {
    // 270 becomes -90, while 180 stays as it is.
    angle = std::fmod(angle, 360.f);
    return angle > 180.f ? angle - 360.f : angle;
}

float VectorUtils::UnwrapAngle(float angle) {
    // -90 and -450 both become 270. Angles from 0 up pass unchanged, even beyond 360.
    return angle >= 0.f ? angle : 360.f - std::fmod(-angle, 360.f);
}

}  // namespace Utilities
