/*
 * Draws one wheel sector: SetPiece fills in the icon, amount and rarity colour and shapes the
 * background to the sector's angle. UIWheelPrize reads the icon and amount back from these
 * graphics for its popup, so they must be set before the sector can win.
 */
#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Canvas/Rect.h"
#include "engine/Scene/Linker.h"
#include "framework/Modules/Utils/RarityColor.h"
#include "framework/Roulette/Data/RouletteConfiguration.h"

namespace Korvane
{

/// One sector. Its background is a triangle standing on the wheel's centre, which the wheel's round mask trims.
class UIWheelPiece final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("background", _background)("icon", _icon)("countMesh", _countMesh)("shine", _shine);
    }

    void SetPiece(const WheelPiece& piece, float pieceAngle)
    {
        _icon->SetSprite(piece.reward->Icon());
        _countMesh->SetText(piece.reward->AmountText());
        _background->SetColor(RarityColor::Background(piece.reward->GetRarity()));

        Engine::Rect& wedge = _background->GetRect();
        const float height = wedge.GetPlacement().size.y;
        // Half the base is the height times the tangent of half the angle: eight sectors of 45
        // degrees at height 100 give a width of about 83. The cap at 160 keeps the width finite
        // and above zero for two sectors or one, whose angles are 180 and 360.
        wedge.SetSize({2 * height * std::tan(glm::radians(std::min(pieceAngle, 160.0f) / 2)), height});
    }

    /// Marks the sector that a spin stopped on.
    void ShowWon(bool won)
    {
        if (_shine)
            _shine->SetActive(won);
    }
    Engine::Asset<Engine::Sprite> Icon() const { return _icon->GetSprite(); }
    std::string Count() const { return _countMesh->GetText(); }

private:
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _countMesh;
    Engine::Handle<Engine::Object> _shine;
};

} // namespace Korvane
