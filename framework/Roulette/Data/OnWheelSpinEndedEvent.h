#pragma once

namespace Korvane
{

struct OnWheelSpinEndedEvent
{
};

} // namespace Korvane
