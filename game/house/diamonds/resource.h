#pragma once

#include <memory>
#include <string>

#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

ENGINE_ENUM(ResourceType, None, Diamonds, Eggs, Sun, Pumpkin, Snowflake);

/// A currency other than coins. It lives in the stored settings, and every change reaches the disk at once.
class Resource {
public:
    using CountUpdate = engine::Event<int /*previous*/, int /*current*/>;

    Resource(int defaultCount, ResourceType type);

    int Count() const { return _count; }
    void SetCount(int value) { ChangeCountValue(value); }
    void ChangeCountValue(int value);
    /// Stops at the largest count an int holds.
    void Add(int amount) { ChangeCountValue(engine::SaturatingAdd(_count, amount)); }
    bool IsCanConsume(int price) const { return _count >= price; }

    int PrevCount() const { return _prevCount; }
    ResourceType Type() const { return _resourceType; }
    /// New after every change.
    const std::string& Guid() const { return _guid; }

    CountUpdate OnCountUpdate;

private:
    std::string Key(const char* prefix) const { return prefix + engine::EnumName(_resourceType); }
    void Store() const;

    ResourceType _resourceType;
    int _count;
    int _prevCount;
    std::string _guid;
};

class ResourceSystem {
public:
    /// Everyone shares the diamonds. Any other type is a new object each time, which starts with 100.
    static std::shared_ptr<Resource> GetResource(ResourceType type);
};
