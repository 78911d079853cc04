#pragma once

namespace Korvane
{

/// Gives the current offer's next reward; false when none is left.
struct ClaimChainOfferCommand
{
};

} // namespace Korvane
