/*
 * Each click sends the command held in `_command` to the processor given to Construct, which
 * therefore has to run before the first click.
 */
#pragma once

#include "framework/Commands/ICommandProcessor.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

/// A button that sends one command.
template <class T>
class CommandButton : public ButtonAction
{
public:
    void Construct(ICommandProcessor& commandProcessor) { _commandProcessor = &commandProcessor; }

protected:
    T _command;

private:
    void OnClick() override { _commandProcessor->Process(_command); }

    ICommandProcessor* _commandProcessor = nullptr;
};

} // namespace Korvane
