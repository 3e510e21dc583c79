#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

/// The thought bubble over a character, which shows what she wishes for, one picture at a time. A scene has one; it
/// is placed active and hides itself.
class WishCloud : public engine::Component {
public:
    struct GroupsContainer {
        void Describe(engine::Fields& fields);
        std::vector<engine::Ref<engine::SceneObject>> items;
    };

    static inline engine::Ref<WishCloud> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    bool IsActive() const { return m_IsActive; }
    void Show();
    void Hide();
    void ShowElement(int group, int element);
    /// After the group's last picture, the cloud hides.
    void ShowNextElement(int group);
    void SetNewImageForElement(std::shared_ptr<engine::Sprite> sprite, int group, int element);
    void SetSpeed(float speed);
    void SetShowHideSpeed(float speed);

    std::vector<GroupsContainer> groupsContainer;

private:
    /// Empty when there is no such picture.
    engine::Ref<engine::SceneObject> Picture(int group, int element) const;

    int m_IndexCurrentShowElement = 0;
    int m_LastGroupIndex = 0;
    engine::Ref<engine::Animator> m_Animator;
    bool m_IsActive = false;
    std::string m_SoundShowCloud = "bubble idea 2";
};
