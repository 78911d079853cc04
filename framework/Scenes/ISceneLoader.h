#pragma once

#include <string>

namespace Korvane
{

/// What a load hands to the new scene's scope.
struct SceneParameters
{
};

class ISceneLoader
{
public:
    virtual ~ISceneLoader() = default;

    /// True until the loading view is hidden again.
    virtual bool LoadingInProgress() const = 0;
    virtual float LoadingProgress() const = 0;

    /// Begins to load behind the loading view, whose bar rises from `startProgress`. The active scene is not loaded
    /// again.
    virtual void Load(const std::string& name, const SceneParameters& parameters = {}, float startProgress = 0) = 0;
};

} // namespace Korvane
