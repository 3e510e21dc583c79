#pragma once

/// A component that the level-loading state sets up once its scene is injected, its context has run and the progress
/// has been read. Inactive components are set up too.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// The same, after every `Initialize` of the scene.
class ILateInitializable {
public:
    virtual ~ILateInitializable() = default;
    virtual void LateInitialize() = 0;
};
