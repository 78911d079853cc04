/*
 * Builds the JSON analytics service from parts it only refers to. The client, ads model and
 * environment must outlive the services made here as well as the factory.
 */
#pragma once

#include "framework/Analytics/JsonAnalyticService.h"
#include "services/BuildSettings.h"

namespace Korvane
{

class JsonAnalyticFactory
{
public:
    JsonAnalyticFactory(Services::IJsonAnalytics& client, const Services::BuildSettings& build,
                        const AdsModel& adsModel, const IEnvironmentService& environmentService)
        : _client(client), _build(build), _adsModel(adsModel), _environmentService(environmentService)
    {
    }

    std::unique_ptr<IAnalyticService> GetAnalyticService() const
    {
        // Each call makes a new service with the key the build settings hold at that moment.
        return std::make_unique<JsonAnalyticService>(_client, _build.analyticsApiKey, _adsModel, _environmentService);
    }

private:
    Services::IJsonAnalytics& _client;
    const Services::BuildSettings& _build;
    const AdsModel& _adsModel;
    const IEnvironmentService& _environmentService;
};

} // namespace Korvane
