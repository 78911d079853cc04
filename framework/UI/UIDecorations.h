#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Core/Math.h"

// Small movements that keep a screen alive.
namespace Korvane
{

class UIFxRotator final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("speed", _speed); }

private:
    void OnUpdate(float seconds) override
    {
        GetObject().SetLocalRotation(GetObject().LocalRotation() *
                                     Engine::AngleAxis(-_speed * seconds, Engine::Axis::Forward));
    }

    /// Degrees a second, clockwise.
    float _speed = 0;
};

/// Moves the texture of its object's tiled image.
class ImageScroller final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("scrollSpeed", _scrollSpeed)("xDirection", _xDirection)("yDirection", _yDirection);
    }

private:
    void OnCreate() override { _image = &GetObject().Require<Engine::Image>(); }
    void OnUpdate(float seconds) override
    {
        _image->SetTileOffset(_image->TileOffset() +
                              Engine::Vec2{-_xDirection, _yDirection} * (_scrollSpeed * seconds));
    }

    Engine::Handle<Engine::Image> _image;
    /// Tiles a second.
    float _scrollSpeed = 0.1f;
    float _xDirection = 1;
    float _yDirection = 1;
};

} // namespace Korvane
