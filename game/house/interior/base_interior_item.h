#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/flow/progress/saved_progress.h"
#include "game/house/interior/interior_progress.h"

/// A piece of furniture. In the player's house it writes its place into the saved interior when the child leaves.
class BaseInteriorItem : public engine::Component, public ISavedProgress {
public:
    void Describe(engine::Fields& fields) override;
    void OnDestroy() override;

    void Initialize(std::string uniqueId, TypeInteriorItem type, int index);
    bool HadSave(const InteriorItemSavedData& record) const;
    void UpdateProgress(Progress& progress) override;
    /// The factory has already put the piece where its record says.
    void LoadProgress(Progress&) override {}

    std::string UniqueId;
    int Index = 0;
    TypeInteriorItem Type = TypeInteriorItem::None;
    /// False once the child has thrown the piece away.
    bool IsActive = true;
};

/// Marks the object that a room's furniture is gathered under.
class ParentInterior : public engine::Component {};
