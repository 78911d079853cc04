#pragma once

namespace Korvane
{

class IEnvironmentService
{
public:
    virtual ~IEnvironmentService() = default;

    /// Once, after the save is loaded. Until then both flags read false.
    virtual void Init() = 0;
    virtual bool IsMobile() const = 0;
    virtual bool IsReviewAvailable() const = 0;
    virtual bool IsFirstLaunch() const = 0;
};

} // namespace Korvane
