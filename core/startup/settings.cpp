/*
 * Loads the two settings assets on first use and answers questions that depend on more than a
 * single field. Each asset sits in a function-local static, so its callers share one object until
 * the program ends. Loading the core settings also hands a flag to AwakeStatic, which gives the
 * first call of WEQSettings::settings() a side effect. The editor settings are null outside an
 * editor, and code that combines both assets has to allow for that.
 */
#include "core/startup/settings.h"

#include "core/runtime/utils.h"
#include "core/startup/awake_static.h"
#include "core/store/const_settings.h"
#include "engine/assets/fields.h"

ENGINE_DATA(WEQSettingsData);
ENGINE_DATA(WEQ::EditorWEQSettingsData);

// The quoted names are the keys under which an asset stores its values. They have to stay as they
// are, "asssetbundle_pathes" and "use_standart_fade" included, because a value saved under the old
// key would not reach a renamed one.
void WEQSettingsData::Describe(engine::Fields& fields) {
    fields.Optional("android_policy_url", android_policy_url);
    fields.Optional("ios_policy_url", ios_policy_url);
    fields.Optional("android_terms_url", android_terms_url);
    fields.Optional("ios_terms_url", ios_terms_url);
    fields.Optional("click_btn_sound", click_btn_sound);
    fields.Optional("audio_controller_debug", audio_controller_debug);
    fields.Optional("audio_standard_lang", audio_standard_lang);
    fields.Optional("audio_groups", audio_groups);
    fields.Optional("scene_loader_debug", scene_loader_debug);
    fields.Optional("transition_duration", transition_duration);
    fields.Optional("first_scene_name", first_scene_name);
    fields.Optional("video_player_scene_name", video_player_scene_name);
    fields.Optional("splash_video_path", splash_video_path);
    fields.Optional("transition_method", transition_method);
    fields.Optional("available_languages", available_languages);
    fields.Optional("localized_local_storage", localized_local_storage);
    fields.Optional("locale_text_format", locale_text_format);
    fields.Optional("localized_text_path", localized_text_path);
    fields.Optional("asset_bundle_storage_enabled", asset_bundle_storage_enabled);
    fields.Optional("global_bundle_storage_path", global_bundle_storage_path);
    fields.Optional("custom_global_assets_version", custom_global_assets_version);
    fields.Optional("asset_bundle_request_timeout", asset_bundle_request_timeout);
    fields.Optional("asssetbundle_pathes", asssetbundle_pathes);
    fields.Optional("interstitial_ad_startup_delay", interstitial_ad_startup_delay);
    fields.Optional("experimental_logic", experimental_logic);
    fields.Optional("portrait_orientation_only", portrait_orientation_only);
    fields.Optional("static_awake_initialization", static_awake_initialization);
    fields.Optional("resized_capture_hotkey", resized_capture_hotkey);
    fields.Optional("locking_capture_aspects", locking_capture_aspects);
    fields.Optional("use_standart_fade", use_standart_fade);
}

// Zero means that the game's own version counts: at version 1.4.2, GetVersionNumber gives 142. Any
// other number, such as 7, is used as it stands.
std::uint32_t WEQSettingsData::global_assets_version() const {
    // Tested first, because the marker is an ordinary 32-bit number and would otherwise come back
    // as version 4294967295.
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

// Tests for the marker again, since global_assets_version() answers 1 for it and that would turn
// into a folder named "1".
std::string WEQSettingsData::global_assets_version_folder() const {
    return custom_global_assets_version == PathInfo::without_version_folder ? ""
                                                                            : std::to_string(global_assets_version());
}

WEQSettingsData& WEQSettings::settings() {
    // The language runs this initialisation once, even with several threads. Init must not call
    // settings() itself, as entering the initialisation of a static again is undefined.
    static const std::shared_ptr<WEQSettingsData> asset = Init();
    return *asset;
}

std::shared_ptr<WEQSettingsData> WEQSettings::Init() {
    auto asset = engine::Resources::Load<WEQSettingsData>("ProjectSettings");
    if (!asset) asset = Utils::CreateScriptableAsset<WEQSettingsData>("Assets/Resources/ProjectSettings.asset");
    // Copied once, at loading. A later change to the field does not reach AwakeStatic by itself.
    AwakeStatic::enabled = asset->static_awake_initialization;
    return asset;
}

bool WEQSettings::AllowedAssetBundles() {
    // Outside an editor this is null and the core flag alone decides. In an editor both flags have
    // to be on.
    const auto editor = EditorWEQSettings::settings();
    return settings().asset_bundle_storage_enabled && (!editor || editor->allow_asset_bundles_in_editor);
}

void WEQ::EditorWEQSettingsData::Describe(engine::Fields& fields) {
    fields.Optional("always_local_url_in_editor", always_local_url_in_editor);
    fields.Optional("project_visualisation", project_visualisation);
    fields.Optional("check_version_prototype", check_version_prototype);
    fields.Optional("allow_asset_bundles_in_editor", allow_asset_bundles_in_editor);
    fields.Optional("path_buffer_bundles", path_buffer_bundles);
    fields.Optional("path_reses_assetbundles", path_reses_assetbundles);
    fields.Optional("name_multilanguage_sounds_folder", name_multilanguage_sounds_folder);
    fields.Optional("name_nonlanguage_sounds_folder", name_nonlanguage_sounds_folder);
    fields.Optional("cis_application_name", cis_application_name);
    fields.Optional("path_game_folder", path_game_folder);
    fields.Optional("target_editor_platform", target_editor_platform);
    fields.Optional("android_keystore_path", android_keystore_path);
}

std::shared_ptr<WEQ::EditorWEQSettingsData> EditorWEQSettings::settings() {
    // A null answer is kept too, so isEditor() is asked just once.
    static const auto asset = Init();
    return asset;
}

std::shared_ptr<WEQ::EditorWEQSettingsData> EditorWEQSettings::Init() {
    using Asset = WEQ::EditorWEQSettingsData;
    if (!EditorBridge::isEditor()) return nullptr;
    const std::string path = "Assets/Game/Scripts/CustomSettings/EditorSettingsData.asset";
    const auto found = EditorBridge::LoadAssetAtPathOrFindType<Asset>(path);
    return found
               ? found
               : Utils::CreateScriptableAssetWithType<Asset>(path, "WEQ.Linker.EditorWEQSettingsData, WEQ.Core.Logic");
}
