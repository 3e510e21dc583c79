#pragma once

#include "game/missions/book/content_book.h"

namespace engine {
class Canvas;
class Toggle;
}  // namespace engine

/// A tab of the album. The open one is larger than its neighbours, and lies over them.
class BookTab : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// Content wires the toggle's change to this.
    void ToggleValueChanged(bool value);
    Enums::Characters Character() const { return m_Character; }
    bool ToggleIsOn() const;
    void SetToggleIsOn(bool isOn);
    bool ToggleInteractable() const;
    void SetToggleInteractable(bool interactable);

protected:
    virtual void Select() = 0;

private:
    Enums::Characters m_Character = Enums::Characters::Tiblo;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::Toggle> m_Toggle;
    int m_StartOrderInLayer = 0;
};

/// Opens the collections of one member of the family.
class ToggleCharacter : public BookTab {
protected:
    void Select() override { ContentBook::SelectCharacter(Character()); }
};

/// Opens one of those collections.
class ToggleCategory : public BookTab {
public:
    using Position = PageLayout;

    void Describe(engine::Fields& fields) override;
    ContentBook::ContentCategory Category() const { return m_Content; }
    Position PagePosition() const { return m_Position; }

protected:
    void Select() override { ContentBook::SelectCategory(m_Content); }

private:
    ContentBook::ContentCategory m_Content = ContentBook::ContentCategory::SandFigures;
    Position m_Position = Position::Default;
};
