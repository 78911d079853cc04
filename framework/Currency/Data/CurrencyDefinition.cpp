/*
 * Describes a currency's fields: the id goes through Required, the icon and the collectable as
 * ordinary fields.
 */
#include "framework/Currency/Data/CurrencyDefinition.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Core/Fields.h"

namespace Korvane
{

void CurrencyDefinition::Describe(Engine::Fields& fields)
{
    fields.Required("id", id)("icon", icon)("collectable", collectable);
}

} // namespace Korvane
