// Older names of the core's components, kept so that content which uses them still loads. Each is its base and no more.

#include "core/localization/language_picker.h"
#include "core/localization/language_text.h"
#include "core/scenes/service_fade.h"
#include "core/startup/settings.h"
#include "core/ui/pause_panel.h"
#include "core/ui/quit_menu.h"
#include "core/ui/screen_layout.h"
#include "core/ui/service_message.h"
#include "core/ui/warning_panel.h"

namespace WEQ::Linker {

// Adds only the marker member, so an old object can be used wherever Base is expected and runs the
// same overrides.
template <class Base>
class Obsolete : public Base {
public:
    LinkerWarning lm;
};

// The WEQ:: prefix is required: inside this namespace the bare name would already mean the class
// being declared, which cannot be its own base. The classes that derive directly, like this one,
// carry no marker member.
class ServiceMessage : public WEQ::ServiceMessage {};
class WarningPanel : public WEQ::WarningPanel {};
class ServiceFade : public WEQ::ServiceFade {};
class EditorWEQSettingsData : public WEQ::EditorWEQSettingsData {};
class ProjectSettingsContainer : public WEQSettingsData {};

class SmartAspectRatio : public WEQ::SmartAspectRatio {};
class Alignment : public Obsolete<WEQ::Alignment> {};
class CanvasBlocker : public Obsolete<WEQ::CanvasBlocker> {};
class DialoguePanel : public Obsolete<WEQ::DialoguePanel> {};
// The old name has no Localization level, unlike its base; the same goes for SlidingPanel.
class LanguageTextKey : public Obsolete<WEQ::Localization::LanguageTextKey> {};
class PausePanel : public Obsolete<WEQ::PausePanel> {};
class PointerClickHandler : public Obsolete<WEQ::PointerClickHandler> {};
class QuitMenu : public Obsolete<WEQ::QuitMenu> {};
// Built on DialoguePanel and not on WEQ::SettingsPanel, so it has no OnSettingsShown and cannot be
// cast to that class; OnVisibleChanged carries the same news.
class SettingsPanel : public Obsolete<WEQ::DialoguePanel> {};
class SlidingPanel : public Obsolete<WEQ::Localization::SlidingPanel> {};

}  // namespace WEQ::Linker

// Each class above is registered once under its full nested name, so another old name needs both a
// class and a line here.
ENGINE_COMPONENT(WEQ::Linker::ServiceMessage);
ENGINE_COMPONENT(WEQ::Linker::WarningPanel);
ENGINE_COMPONENT(WEQ::Linker::ServiceFade);
ENGINE_COMPONENT(WEQ::Linker::SmartAspectRatio);
ENGINE_COMPONENT(WEQ::Linker::Alignment);
ENGINE_COMPONENT(WEQ::Linker::CanvasBlocker);
ENGINE_COMPONENT(WEQ::Linker::DialoguePanel);
ENGINE_COMPONENT(WEQ::Linker::LanguageTextKey);
ENGINE_COMPONENT(WEQ::Linker::PausePanel);
ENGINE_COMPONENT(WEQ::Linker::PointerClickHandler);
ENGINE_COMPONENT(WEQ::Linker::QuitMenu);
ENGINE_COMPONENT(WEQ::Linker::SettingsPanel);
ENGINE_COMPONENT(WEQ::Linker::SlidingPanel);
// The two settings classes are data, not components, and so take the other macro.
ENGINE_DATA(WEQ::Linker::EditorWEQSettingsData);
ENGINE_DATA(WEQ::Linker::ProjectSettingsContainer);
