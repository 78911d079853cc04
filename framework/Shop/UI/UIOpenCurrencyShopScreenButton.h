/*
 * Gives a command button an OpenShopGroupCommand that names the currency group from construction
 * on.
 */
#pragma once

#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/UI/CommandButton.h"

namespace Korvane
{

class UIOpenCurrencyShopScreenButton final : public CommandButton<OpenShopGroupCommand>
{
public:
    UIOpenCurrencyShopScreenButton() { _command.GroupId = ShopGroupIds::Currency; }
};

} // namespace Korvane
