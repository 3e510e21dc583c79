#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace WEQ::Utility {

/// Looks component classes up by the name of their code module. This program is linked as the one module `custom`,
/// so any other name finds nothing.
class UsedAssemblies {
public:
    static constexpr std::string_view custom = "TiblosTown";
    static constexpr std::string_view custom_editor = "TiblosTown-Editor";
    static constexpr std::string_view weq_ads_editor = "WEQ.ADS-Editor";
    static constexpr std::string_view asset_bundles = "WEQ.AssetBundles";
    static constexpr std::string_view asset_bundles_editor = "WEQ.AssetBundles-Editor";
    static constexpr std::string_view video = "WEQ.VideoModule";

    static std::vector<const engine::ComponentClass*> TryGetTypes(std::string_view assembly_name);
    static const engine::ComponentClass* TryGetType(std::string_view assembly_name, std::string_view type_name);
};

}  // namespace WEQ::Utility
