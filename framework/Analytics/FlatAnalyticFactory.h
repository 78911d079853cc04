/*
 * Builds analytics services from three references that it stores but does not own. Each call to
 * GetAnalyticService makes a new service that belongs to the caller, and all of them share the
 * client and the ads model, which must outlive them.
 */
#pragma once

#include "framework/Analytics/FlatAnalyticService.h"

namespace Korvane
{

class FlatAnalyticFactory
{
public:
    FlatAnalyticFactory(Services::IFlatAnalytics& client, ILoggingService& loggingService, const AdsModel& adsModel)
        : _client(client), _loggingService(loggingService), _adsModel(adsModel)
    {
    }

    std::unique_ptr<IAnalyticService> GetAnalyticService() const
    {
        return std::make_unique<FlatAnalyticService>(_client, _loggingService, _adsModel);
    }

private:
    Services::IFlatAnalytics& _client;
    ILoggingService& _loggingService;
    const AdsModel& _adsModel;
};

} // namespace Korvane
