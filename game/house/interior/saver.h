#pragma once

#include "engine/assets/fields.h"
#include "engine/storage/files.h"
#include "game/house/locks/purchases_progress.h"

/// Writes any record beside the progress files, for looking at while furnishing the default house.
class Saver {
public:
    template <class T>
    static void Save(const T& record) {
        engine::Files::Write(engine::Folders::Data() / "InteriorSavedData.json", engine::ToJson(record, true));
    }
};

/// A place for authoring notes on a house scene. The game does not read it.
class HouseSceneConfig : public engine::DataAsset {};

/// A list of unlock records outside the progress.
struct Purchases {
    std::vector<PurchasedData> Items;

    void Describe(engine::Fields& fields) { fields.Optional("Items", Items); }
};
