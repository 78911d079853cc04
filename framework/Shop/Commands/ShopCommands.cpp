/*
 * Lists each shop command's target as named fields, so that code holding an Engine::Fields can
 * handle the commands without knowing their members.
 */
#include "framework/Shop/Commands/ShopCommands.h"

#include "engine/Core/Fields.h"

namespace Korvane
{

void OpenPurchaseCommand::Describe(Engine::Fields& fields)
{
    fields("PurchaseId", PurchaseId);
}

void OpenShopAdditionalObjectCommand::Describe(Engine::Fields& fields)
{
    fields("Id", Id);
}

void OpenShopGroupCommand::Describe(Engine::Fields& fields)
{
    fields("GroupId", GroupId);
}

void OpenShopWithSearchCommand::Describe(Engine::Fields& fields)
{
    // Two fields in one chain.
    fields("SearchTags", SearchTags)("MinAmount", MinAmount);
}

} // namespace Korvane
