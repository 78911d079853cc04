#pragma once

#include "engine/Container/Lifecycle.h"
#include "framework/Commands/ICommandProcessor.h"

namespace Korvane
{

/// A service that handles one type of command from its scope's start to its scope's end.
template <class T>
class CommandHandler : public ICommandHandler<T>, public Engine::IStartable, public Engine::IDisposable
{
public:
    explicit CommandHandler(ICommandProcessor& commandProcessor) : _commandProcessor(commandProcessor) {}

    void Start() override { _commandProcessor.RegisterHandler<T>(*this); }
    void Dispose() override { _commandProcessor.UnregisterHandler<T>(*this); }

protected:
    ICommandProcessor& _commandProcessor;
};

} // namespace Korvane
