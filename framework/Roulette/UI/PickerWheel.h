#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Container/Channel.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "framework/Roulette/Data/OnWheelSpinEndedEvent.h"
#include "framework/Roulette/Data/RouletteConfiguration.h"

namespace Engine
{
class AudioSource;
class Random;
class Tweens;
} // namespace Engine

namespace Korvane
{

class ICommandProcessor;
class ISavingService;

/// The prize wheel. The sector is drawn before the wheel moves, and the animation only shows it.
class PickerWheel final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(Engine::Channel<OnWheelSpinEndedEvent>& spinEnded, ICommandProcessor& commandProcessor,
                   IConfigurationProvider& configurationProvider, ISavingService& savingService, Engine::Tweens& tweens,
                   Engine::Random& random);

    bool IsSpinning() const { return _prize.has_value(); }
    /// Ignored while a spin runs.
    void Spin();
    /// Ends a running spin now, on its sector and with its prize.
    void FinishSpin();
    void ResetWheel() { TurnTo(0); }

private:
    void OnActivate() override;
    std::size_t Draw();
    std::size_t DrawByWeight();
    void TurnTo(float degrees);
    float PieceAngle() const { return 360.0f / static_cast<float>(_pieces->size()); }

    Engine::Asset<Engine::Template> _lineTemplate;
    Engine::Handle<Engine::Object> _linesParent;
    Engine::Handle<Engine::Object> _wheelCircle;
    Engine::Asset<Engine::Template> _wheelPieceTemplate;
    Engine::Handle<Engine::Object> _wheelPiecesParent;
    Engine::Handle<Engine::AudioSource> _audioSource;
    /// Seconds, and also the number of double turns.
    int _spinDuration = 8;
    /// The sectors of a player's first spins.
    std::vector<int> _randomList;

    Engine::Channel<OnWheelSpinEndedEvent>* _spinEnded = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    ISavingService* _savingService = nullptr;
    Engine::Tweens* _tweens = nullptr;
    Engine::Random* _random = nullptr;
    const std::vector<WheelPiece>* _pieces = nullptr;

    std::vector<std::size_t> _nonZeroChancesIndices;
    /// The sector that the running spin will stop on.
    std::optional<std::size_t> _prize;
    /// Anticlockwise, so sector k is under the pointer at k piece angles.
    float _angle = 0;
};

} // namespace Korvane
