#pragma once

#include "framework/Purchases/Data/Purchase.h"

namespace Korvane
{

/// The player asked to buy: pays, then consumes. False when it was refused or could not be paid.
struct MakePurchaseCommand
{
    Korvane::Purchase& Purchase;

    void Describe(Engine::Fields& fields) { fields("Purchase", Purchase.id); }
};

/// Grants an offer that has been paid for, and counts it.
struct ConsumePurchaseCommand
{
    Korvane::Purchase& Purchase;

    void Describe(Engine::Fields& fields) { fields("Purchase", Purchase.id); }
};

} // namespace Korvane
