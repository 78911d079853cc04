/*
 * Answers questions about the device and the first launch from values that Init reads once. Init
 * needs the saved data to be loaded, because it takes a missing key for a first launch.
 */
#pragma once

#include "engine/Device/Device.h"
#include "framework/Environment/IEnvironmentService.h"
#include "framework/Logging/ILoggingService.h"
#include "framework/Saving/ISavingService.h"

namespace Korvane
{

class DeviceEnvironmentService final : public IEnvironmentService
{
public:
    DeviceEnvironmentService(ILoggingService& loggingService, ISavingService& savingService,
                             const Engine::Device& device)
        : _logger(loggingService, "Device Environment"), _savingService(savingService), _device(device)
    {
    }

    void Init() override
    {
        _isMobile = _device.IsMobile();
        // Whether the key exists decides, not its value. The first run finds none, stores false
        // and still answers true until it ends; later runs find the key.
        _isFirstLaunch = !_savingService.TryGetBool(IsFirstLaunchKey).has_value();
        if (_isFirstLaunch)
            _savingService.SetBool(IsFirstLaunchKey, false);
        _logger.Log("Inited");
    }

    bool IsMobile() const override { return _isMobile; }
    bool IsReviewAvailable() const override { return true; }
    bool IsFirstLaunch() const override { return _isFirstLaunch; }

private:
    static constexpr const char* IsFirstLaunchKey = "IsFirstLaunch";

    Logger _logger;
    ISavingService& _savingService;
    const Engine::Device& _device;
    bool _isMobile = false;
    bool _isFirstLaunch = false;
};

} // namespace Korvane
