#pragma once

#include "engine/assets/fields.h"
#include "engine/storage/files.h"

/// Writes any record beside the progress files, for looking at while furnishing the default house.
class Saver {
public:
    template <class T>
    static void Save(const T& record) {
        engine::Files::Write(engine::Folders::Data() / "InteriorSavedData.json", engine::ToJson(record, true));
    }
};
