/*
 * Keeps the saved record of one piece of furniture in step with the piece itself. `UpdateProgress`
 * finds the record through `HadSave` in the furnished scene's list and then removes, moves or adds
 * it, depending on `IsActive` and on whether a record was found. `OnDestroy` runs the same method
 * for a discarded piece.
 */
#include "game/house/interior/base_interior_item.h"

#include "engine/assets/fields.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress_services.h"

using namespace engine;

ENGINE_COMPONENT(BaseInteriorItem);
ENGINE_COMPONENT(ParentInterior);

void BaseInteriorItem::Describe(Fields& fields) {
    fields.Optional("UniqueId", UniqueId);
    fields.Optional("Index", Index);
    fields.Optional("Type", Type);
}

void BaseInteriorItem::OnDestroy() {
    // A piece that was thrown away will not be there when the writers are asked, so it strikes its record out now.
    if (!IsActive && DiContainer::Container().IsBound<IPersistentProgressService>()) {
        UpdateProgress(GetService<IPersistentProgressService>()->Progress());
    }
}

void BaseInteriorItem::Initialize(std::string uniqueId, TypeInteriorItem type, int index) {
    UniqueId = std::move(uniqueId);
    Type = type;
    Index = index;
}

// All three must match, so a record with the same id but another index or type belongs to a
// different piece.
bool BaseInteriorItem::HadSave(const InteriorItemSavedData& record) const {
    return record.UniqueId == UniqueId && record.Index == Index && record.Type == Type;
}

void BaseInteriorItem::UpdateProgress(Progress& progress) {
    InteriorSceneSaved* floor = progress.Interior.FindFurnishedScene();
    // Without a record for the scene nothing is written; the scene's record has to exist already.
    if (!floor) return;
    auto& items = floor->DataItems;
    const auto saved = std::ranges::find_if(items, [this](const auto& record) { return HadSave(record); });
    if (!IsActive) {
        if (saved != items.end()) items.erase(saved);
        return;
    }
    const Vector3Data position = DataExtensions::AsVectorData(Owner()->Position());
    if (saved != items.end()) {
        saved->Position = position;
    } else {
        floor->AddElement({UniqueId, position, Type, Index});
    }
}
