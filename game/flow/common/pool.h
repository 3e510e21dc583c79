#pragma once

#include <functional>
#include <ranges>
#include <vector>

#include "engine/scene/scene_object.h"

namespace CustomComponents {

enum class PoolObjectState { Active, NotActive, All };

/// A growing stock of copies of a template. Nothing is handed back: a copy is free whenever the pool's test says so,
/// which by default means that its object is switched off.
template <class T>
class Pool {
public:
    using Item = engine::Ref<T>;
    using Creation = std::function<void(Item)>;

    Pool() = default;
    explicit Pool(Item original, int count = 1, Creation action = nullptr) {
        InstantiateObjects(original, count, std::move(action));
    }

    /// Also with a count of 0, this sets what automatic creation copies and what it does to each copy.
    Pool& InstantiateObjects(Item original, int count = 1, Creation action = nullptr) {
        _originalObject = original;
        _actionCreation = std::move(action);
        for (int i = 0; i < count; ++i) {
            const Item copy = engine::Instantiate(original);
            if (_actionCreation) _actionCreation(copy);
            _objects.push_back(copy);
        }
        return *this;
    }
    Pool& InstantiateObjects(std::vector<Item> originals, int count = 1, Creation action = nullptr) {
        _originalObjects = originals;
        for (const Item& original : originals) InstantiateObjects(original, count, action);
        return *this;
    }
    Pool& SetActiveObjectCondition(std::function<bool(Item)> isInUse) {
        _activeObjectCondition = std::move(isInUse);
        return *this;
    }
    Pool& SetAutoCreation(bool autoCreation) {
        _autoCreation = autoCreation;
        return *this;
    }

    /// The first copy in that state, or none.
    Item GetObject(PoolObjectState state = PoolObjectState::NotActive) {
        if (MustGrowFor(state)) InstantiateObjects(_originalObject, 1, _actionCreation);
        auto matching = View(state);
        return matching.empty() ? nullptr : matching.front();
    }

    /// A view that is tested as it is walked. Do not let the pool grow during the walk.
    auto GetObjects(PoolObjectState state = PoolObjectState::NotActive) {
        if (MustGrowFor(state)) {
            InstantiateObjects(_originalObjects.empty() ? std::vector<Item>{_originalObject} : _originalObjects, 1,
                               _actionCreation);
        }
        return View(state);
    }

private:
    bool IsIn(PoolObjectState state, Item copy) const {
        if (!copy) return false;
        if (state == PoolObjectState::All) return true;
        return state == (_activeObjectCondition(copy) ? PoolObjectState::Active : PoolObjectState::NotActive);
    }
    auto View(PoolObjectState state) const {
        return _objects | std::views::filter([this, state](const Item& copy) { return IsIn(state, copy); });
    }
    bool MustGrowFor(PoolObjectState state) const {
        return state == PoolObjectState::NotActive && _autoCreation && View(state).empty();
    }

    std::vector<Item> _objects;
    Item _originalObject;
    std::vector<Item> _originalObjects;
    Creation _actionCreation;
    bool _autoCreation = false;
    std::function<bool(Item)> _activeObjectCondition = [](Item copy) { return copy->Owner()->IsActiveInHierarchy(); };
};

}  // namespace CustomComponents
