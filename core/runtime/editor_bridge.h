#pragma once

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/application.h"
#include "platform/device.h"

/// The one place where the core asks for what only an authoring tool has. These are a player's answers.
class EditorBridge {
public:
    static bool isEditor() { return false; }
    static bool isPlaying() { return true; }
    static bool GetBoolEditorPrefs(const std::string& /*key*/, bool defValue) { return defValue; }
    static int GetIntEditorPrefs(const std::string& /*key*/, int defValue) { return defValue; }
    /// False: the caller deals with it.
    static bool DelayCallIfNotPlaying(const engine::Callback& /*action*/) { return false; }
    static bool StartCoroutineIfNotPlaying(engine::Routine& /*routine*/) { return false; }
    /// False: declined.
    static bool DisplayDialog(const std::string& /*title*/, const std::string& /*message*/, const std::string& /*ok*/,
                              const std::string& /*cancel*/) {
        return false;
    }
    static void SaveAsset(const engine::DataAsset& /*asset*/, const std::string& /*path*/) {}
    template <class T>
    static std::shared_ptr<T> LoadAssetAtPathOrFindType(const std::string& /*path*/) {
        return nullptr;
    }
    template <class T>
    static std::shared_ptr<T> TryReplaceScriptLinkInAsset(const std::string& /*path*/,
                                                          const std::string& /*scriptInfo*/) {
        return nullptr;
    }
    static platform::RuntimePlatform GetTargetPlatform() { return platform::Device::Platform(); }
    static std::string GetApplicationBundle(platform::RuntimePlatform) { return engine::Application::identifier; }
};

/// Field types that tell an authoring tool to offer a picker; at run time they are plain values.
using SceneNameAttribute = std::string;
using BundleIndexAttribute = int;
