/*
 * Builds a prize wheel from the configured pieces and spins it. The result is settled before
 * anything moves: Spin draws a sector, gives and saves its reward, and only then runs a tween
 * whose end angle is worked out from that sector. FinishSpin lands the wheel and publishes the
 * event. Activation has to come before a spin, as it loads the rewards and collects the sectors
 * that Draw may fall back on.
 */
#include "framework/Roulette/UI/PickerWheel.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"
#include "engine/Core/Math.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/World.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Modules/Utils/TransformUtils.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"
#include "framework/Roulette/UI/UIWheelPiece.h"
#include "framework/Saving/ISavingService.h"

namespace Korvane
{
using namespace Engine;

void PickerWheel::Describe(Fields& fields)
{
    fields("lineTemplate", _lineTemplate)("linesParent", _linesParent)("wheelCircle", _wheelCircle);
    fields("wheelPieceTemplate", _wheelPieceTemplate)("wheelPiecesParent", _wheelPiecesParent);
    fields("audioSource", _audioSource)("spinDuration", _spinDuration)("randomList", _randomList);
}

void PickerWheel::Construct(Channel<OnWheelSpinEndedEvent>& spinEnded, ICommandProcessor& commandProcessor,
                            IConfigurationProvider& configurationProvider, ISavingService& savingService,
                            Tweens& tweens, Random& random)
{
    _spinEnded = &spinEnded;
    _commandProcessor = &commandProcessor;
    _savingService = &savingService;
    _tweens = &tweens;
    _random = &random;
    _pieces = &configurationProvider.Get<RouletteConfiguration>().Pieces;
}

void PickerWheel::OnActivate()
{
    TransformUtils::ClearChildrens(*_wheelPiecesParent);
    TransformUtils::ClearChildrens(*_linesParent);
    _nonZeroChancesIndices.clear();
    for (std::size_t i = 0; i < _pieces->size(); ++i)
    {
        const WheelPiece& piece = (*_pieces)[i];
        // A replaceable reward given on an earlier spin hands over to its replacement here, before
        // the piece's view is set up.
        piece.reward->Load();
        if (piece.Chance > 0)
            _nonZeroChancesIndices.push_back(i);

        // With a piece angle of 45, piece 2 sits at 90 degrees and its line at 112.5, on the
        // border with piece 3.
        const float angle = PieceAngle() * static_cast<float>(i);
        auto& view = GetSpawner().Spawn<UIWheelPiece>(_wheelPieceTemplate, {.parent = _wheelPiecesParent.Get()});
        view.SetPiece(piece, PieceAngle());
        view.GetObject().SetLocalRotation(AngleAxis(angle, -Axis::Forward));
        Object& line = GetSpawner().Spawn(_lineTemplate, {.parent = _linesParent.Get()});
        line.SetLocalRotation(AngleAxis(angle + PieceAngle() / 2, -Axis::Forward));
    }
    if (_nonZeroChancesIndices.empty())
        GetWorld().GetLog().Error("You can't set all pieces chance to zero");
}

void PickerWheel::Spin()
{
    if (IsSpinning())
        return;
    _prize = Draw();
    // The player has watched an ad for this spin, so the prize is theirs from the draw on, and is saved at once: the
    // wheel may never stop, if the game is closed in mid-spin.
    _commandProcessor->Process(GiveRewardCommand{*(*_pieces)[*_prize].reward, "WHEEL_OF_FORTUNE"});
    _savingService->Save();
    const auto duration = static_cast<float>(_spinDuration);
    // With pieces of 45 degrees, prize 2 and 4 seconds this is 90 - 2880 + 360 = -2430, which is
    // 90 less seven whole turns. For whole seconds the added part is full turns, so the wheel
    // stops at the prize's own angle.
    const float end = PieceAngle() * static_cast<float>(*_prize) - 720 * duration + 360;
    _tweens->Run(*this, {.duration = duration, .ease = Ease::InOutQuart, .onComplete = [this] { FinishSpin(); }},
                 [this, start = glm::mod(_angle, 360.0f), end](float share)
                 {
                     const float angle = glm::mix(start, end, share);
                     // Sounds when the nearest piece changes, at 22.5 degrees for pieces of 45. It
                     // has to precede TurnTo, which overwrites the old angle.
                     if (std::lround(angle / PieceAngle()) != std::lround(_angle / PieceAngle()))
                         _audioSource->PlayOneShot();
                     TurnTo(angle);
                 });
}

void PickerWheel::FinishSpin()
{
    // With the prize taken out first, a second call finds none, so the event goes out once a spin.
    const std::optional<std::size_t> prize = std::exchange(_prize, std::nullopt);
    if (!prize)
        return;
    _tweens->Stop(*this);
    TurnTo(PieceAngle() * static_cast<float>(*prize));
    _spinEnded->Publish();
}

std::size_t PickerWheel::Draw()
{
    constexpr const char* SpinsKey = "ROULETTE_SPINNED";
    // The upper limit leaves room for the + 1 below, and a negative saved count is taken as 0.
    const int spins =
        std::clamp(_savingService->TryGetInt(SpinsKey).value_or(0), 0, std::numeric_limits<int>::max() - 1);
    _savingService->SetInt(SpinsKey, spins + 1);

    // A list of 3, 0 aims the first two spins at sectors 3 and 0; from the third on, -1 leads to
    // the weighted draw.
    const int scripted = spins < static_cast<int>(_randomList.size()) ? _randomList[spins] : -1;
    const bool onWheel = scripted >= 0 && scripted < static_cast<int>(_pieces->size());
    const std::size_t sector = onWheel ? static_cast<std::size_t>(scripted) : DrawByWeight();
    // A sector of chance 0 can still come up, from the list or from a random value of 0, and is
    // swapped for one with a chance if there is one.
    return (*_pieces)[sector].Chance > 0 || _nonZeroChancesIndices.empty() ? sector
                                                                           : _random->Pick(_nonZeroChancesIndices);
}

std::size_t PickerWheel::DrawByWeight()
{
    double accumulatedWeight = 0;
    for (const WheelPiece& piece : *_pieces)
        accumulatedWeight += piece.Chance;
    // With chances 50, 30 and 20 and a value of 0.6, left starts at 60, drops to 10 and then to
    // -20, which picks index 1.
    double left = _random->Value() * accumulatedWeight;
    for (std::size_t i = 0; i < _pieces->size(); ++i)
        if ((left -= (*_pieces)[i].Chance) <= 0)
            return i;
    return 0;
}

void PickerWheel::TurnTo(float degrees)
{
    _angle = degrees;
    _wheelCircle->SetLocalRotation(AngleAxis(degrees, Axis::Forward));
}

} // namespace Korvane
