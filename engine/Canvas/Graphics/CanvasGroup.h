#pragma once

#include "engine/Canvas/Widget.h"

namespace Engine
{

/// Fades its object with all that is under it, and can let the pointer pass through them.
class CanvasGroup final : public Widget
{
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool ReceivesPointer() const { return _receivesPointer; }
    void SetReceivesPointer(bool receives) { _receivesPointer = receives; }

private:
    float _alpha = 1;
    bool _receivesPointer = true;
};

} // namespace Engine
