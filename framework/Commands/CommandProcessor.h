/*
 * Stores one registration per command type, behind the private virtuals that the typed templates
 * of the interface call. The templates turn types into ids and records into untyped pointers, so
 * this class never needs to know a command's type.
 */
#pragma once

#include "framework/Commands/ICommandProcessor.h"
#include "framework/Logging/ILoggingService.h"

#include <unordered_map>

namespace Korvane
{

class CommandProcessor final : public ICommandProcessor
{
public:
    explicit CommandProcessor(ILoggingService& loggingService) : _logger(loggingService, "COMMAND PROCESSOR") {}

private:
    void SetDispatcher(Engine::TypeId type, const void* handler, Dispatcher dispatcher) override;
    void RemoveDispatcher(Engine::TypeId type, const void* handler) override;
    bool Dispatch(const ICommand& command) override;
    bool HasDispatcher(Engine::TypeId type) const override;
    void ReportFailure(const ICommand& command, const std::exception& error) const;

    Logger _logger;
    struct Registration
    {
        // Serves only for comparison on removal and is never called through.
        const void* handler;
        Dispatcher dispatch;
    };

    // Handlers are not owned: a dispatcher holds a reference to its handler, which must be
    // unregistered before it is destroyed.
    std::unordered_map<Engine::TypeId, Registration> _funcMap;
};

} // namespace Korvane
