#pragma once

/// The main thing that an item does when it is played with.
class IAction {
public:
    virtual ~IAction() = default;
    virtual void Action() = 0;
};
