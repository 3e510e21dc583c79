#pragma once

#include <string>

#include "engine/assets/resources.h"
#include "game/house/interior/interior_progress.h"
#include "game/house/locks/paid_config.h"

/// One row of the furniture catalogue, "StaticData/InteriorItems": a piece, a wallpaper or a floor colour.
class InteriorItemSO : public engine::DataAsset {
public:
    /// Where `SetPath` looks, within the content folder.
    static constexpr const char* ResourcesFolderPath = "house/resources/InteriorItems";

    void Describe(engine::Fields& fields) override;

    /// For authoring: fills the three paths from the files that are named like this row.
    void SetPath();
    /// The resource name of a file. A number after the last blank of its name ("Sofa 3") becomes `Index`.
    std::string FormatPath(std::string filePath);

    TypeInteriorItem Type = TypeInteriorItem::None;
    int Index = 0;
    std::string EditorTemplatePath;
    std::string PlayTemplatePath;
    /// A sprite's name. A wall shows this same picture.
    std::string IconPath;
    ::PaidConfig PaidConfig;
    engine::Color FloorColor = engine::Color::Clear();
};
