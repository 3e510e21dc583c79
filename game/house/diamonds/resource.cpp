/*
 * Holds the amount of a currency together with the amount before it and an id of the last change,
 * all stored under keys that end in the type's name. Construction reads the three values back, and
 * each change replaces them, saves them and then tells the listeners.
 */
#include "game/house/diamonds/resource.h"

#include <utility>

#include "engine/base/registration.h"
#include "engine/storage/encoding.h"
#include "engine/storage/prefs.h"

using engine::Prefs;

namespace {

constexpr const char* kCountKey = "ResourceCount-";
constexpr const char* kPrevCountKey = "ResourcePrevCount-";
constexpr const char* kGuidKey = "ResourceGUID-";
constexpr int kUnregisteredCount = 100;

ENGINE_REGISTER(Prefs::DeclareCount(std::string(kCountKey) + "*"),
                Prefs::DeclareCount(std::string(kPrevCountKey) + "*"));

}  // namespace

Resource::Resource(int defaultCount, ResourceType type)
    : _resourceType(type),
      _count(Prefs::GetInt(Key(kCountKey), defaultCount)),
      _prevCount(Prefs::GetInt(Key(kPrevCountKey))),
      _guid(Prefs::GetString(Key(kGuidKey))) {
    if (!engine::Guid::IsValid(_guid)) _guid = engine::Guid::Empty;
    // Writes the default count too, so a currency seen for the first time is stored at once.
    Store();
}

void Resource::ChangeCountValue(int value) {
    _prevCount = std::exchange(_count, value);
    _guid = engine::Guid::New();
    Store();
    // Comes after storing, so listeners find the new amount on disk. Setting the same value again
    // also raises it, with both numbers equal.
    OnCountUpdate(_prevCount, _count);
}

void Resource::Store() const {
    Prefs::SetInt(Key(kCountKey), _count);
    Prefs::SetInt(Key(kPrevCountKey), _prevCount);
    Prefs::SetString(Key(kGuidKey), _guid);
    Prefs::Save();
}

std::shared_ptr<Resource> ResourceSystem::GetResource(ResourceType type) {
    // Sharing one object lets each diamond counter hear changes made through any other holder.
    static const auto diamonds = std::make_shared<Resource>(0, ResourceType::Diamonds);
    return type == diamonds->Type() ? diamonds : std::make_shared<Resource>(kUnregisteredCount, type);
}
