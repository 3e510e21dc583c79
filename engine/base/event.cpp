#include "engine/base/event.h"

namespace engine::detail {

bool HandlerIdentity::SameCodeAs(const HandlerIdentity& other) const {
    const bool isLambda = code == decltype(code){};
    return !isLambda && owner == other.owner && code == other.code;
}

}  // namespace engine::detail
