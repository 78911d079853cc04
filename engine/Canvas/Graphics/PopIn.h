#pragma once

#include "engine/Canvas/Widget.h"

namespace Engine
{

class Tweens;

/// Makes an entrance whenever its object becomes active, also while the game is paused: the object swells to its
/// size with a bounce, and its `CanvasGroup`, if it has one, fades in. Hit areas are in place from the start.
class PopIn final : public Widget
{
public:
    void Construct(Tweens& tweens) { _tweens = &tweens; }
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void Show(float time);

    Tweens* _tweens = nullptr;
    /// The scale it starts at.
    float _from = 0.7f;
    float _duration = 0.28f;
    float _delay = 0;
};

} // namespace Engine
