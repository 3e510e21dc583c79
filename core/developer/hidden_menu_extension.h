#pragma once

// How any part of the game adds to the developers' hidden menu. In a .cpp, outside any namespace:
//     HIDDEN_MENU_EXTENSION(Utility, 0, WEQSettings::AddUnlockProgressToHiddenMenu);

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

/// BuildInfo takes the text to append to; Utility a row to add one control to; GUILine the column of rows; GUIBlock the
/// page and its height so far, and returns the new height; OnClosed takes nothing.
ENGINE_ENUM(HiddenMenuExtension, BuildInfo, Utility, GUILine, GUIBlock, OnClosed);

struct HiddenMenuExtensionAttribute {
    /// What the menu hands an extension; each kind uses its own share.
    struct Page {
        std::string text;
        engine::Ref<engine::SceneObject> parent;
        float height = 0.f;
    };

    static std::vector<HiddenMenuExtensionAttribute>& All();

    static void Call(void (*method)(std::string&), Page& page) { method(page.text); }
    static void Call(void (*method)(engine::Ref<engine::SceneObject>), Page& page) { method(page.parent); }
    static void Call(float (*method)(engine::Ref<engine::SceneObject>, float), Page& page) {
        page.height = method(page.parent, page.height);
    }
    static void Call(void (*method)(), Page&) { method(); }

    HiddenMenuExtension type;
    /// Higher comes first.
    int priority;
    const char* name;
    void (*method)(Page&);
};

#define HIDDEN_MENU_EXTENSION(type, priority, method)              \
    ENGINE_REGISTER(HiddenMenuExtensionAttribute::All().push_back( \
        {HiddenMenuExtension::type, priority, #method,             \
         [](HiddenMenuExtensionAttribute::Page& page) { HiddenMenuExtensionAttribute::Call(method, page); }}))
