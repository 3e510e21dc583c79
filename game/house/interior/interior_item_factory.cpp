/*
 * Builds furniture from catalogue rows and paints walls and floors from them. Both item methods
 * look up the row by type and index, instantiate its template through `CreateRegistered`, which
 * also hands the object's `ISavedProgress` to the content progress service, and then fill in the
 * id, type and index. Walls and floors already exist, so their methods only change the object
 * passed in.
 */
#include "game/house/interior/interior_item_factory.h"

#include "engine/render/sprite.h"
#include "engine/storage/encoding.h"
#include "game/flow/data/asset_provider.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/house/editor/editor_base_item.h"
#include "game/house/interior/room.h"

using namespace engine;

namespace {

// A saved piece must keep its id, since `BaseInteriorItem::HadSave` compares it to find the record
// again.
std::string OrNewId(std::string uniqueID) {
    return uniqueID.empty() ? Guid::New() : uniqueID;
}

}  // namespace

Ref<SceneObject> InteriorItemFactory::CreateItem(Ref<SceneObject> original) {
    return Instantiate(original);
}

Ref<BaseInteriorItem> InteriorItemFactory::CreatePlayInteriorItem(std::string uniqueID, TypeInteriorItem type,
                                                                  int index, Vec3 at) {
    const auto row = _staticData->ForInteriorItem(type, index);
    // Both tests come before anything is instantiated, so a null result here leaves no object and
    // no registration behind.
    if (!row || row->PlayTemplatePath.empty()) return nullptr;
    const auto item = CreateRegistered(row->PlayTemplatePath, at)->GetComponentInChildren<BaseInteriorItem>();
    item->Initialize(OrNewId(std::move(uniqueID)), type, index);
    return item;
}

Ref<EditorBaseItem> InteriorItemFactory::CreateEditorInteriorItem(std::string uniqueID, TypeInteriorItem type,
                                                                  int index, Vec3 at) {
    const auto row = _staticData->ForInteriorItem(type, index);
    if (!row || row->EditorTemplatePath.empty()) return nullptr;
    const auto item = CreateRegistered(row->EditorTemplatePath, at)->GetComponentInChildren<EditorBaseItem>();
    // Only a floor takes the row's colour; other types use the shorter `Init`.
    if (type == TypeInteriorItem::Floor) {
        item->Init(OrNewId(std::move(uniqueID)), type, index, Sprite::Load(row->IconPath), row->FloorColor);
    } else {
        item->Init(OrNewId(std::move(uniqueID)), type, index, Sprite::Load(row->IconPath));
    }
    return item;
}

void InteriorItemFactory::CreateWall(int wallIndex, Ref<Wall> wall) {
    if (const auto row = _staticData->ForInteriorItem(TypeInteriorItem::Wall, wallIndex)) {
        wall->SetWall(wallIndex, Sprite::Load(row->IconPath));
    }
}

void InteriorItemFactory::CreateFloor(int floorIndex, Ref<Floor> floor) {
    if (const auto row = _staticData->ForInteriorItem(TypeInteriorItem::Floor, floorIndex)) {
        floor->SetFloor(row->FloorColor, floorIndex);
    }
}

Ref<SceneObject> InteriorItemFactory::CreateRegistered(std::string_view path, Vec3 at) {
    const auto object = _assets->Instantiate(path, at);
    // The search covers children too, so the saving component need not sit on the template's root.
    _contentProgress->Add(object->GetComponentInChildren<ISavedProgress>());
    return object;
}
