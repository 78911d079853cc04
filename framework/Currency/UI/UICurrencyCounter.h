#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Canvas/Rect.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Operations.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/Shop/Commands/ShopCommands.h"

namespace Korvane
{

/// A balance. A gain counts up, also one made while the counter was hidden, so that a reward is seen to arrive.
class UICurrencyCounter final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("icon", _icon)("textMesh", _textMesh).Required("definition", _definition);
    }
    void Expose(Engine::Operations& operations) override
    {
        operations("OnAddButtonClicked", &UICurrencyCounter::OnAddButtonClicked);
    }
    void Construct(ICurrencyService& currencyService, ICommandProcessor& commandProcessor, Engine::Tweens& tweens)
    {
        _currencyService = &currencyService;
        _commandProcessor = &commandProcessor;
        _tweens = &tweens;
    }

    void OnAddButtonClicked()
    {
        _commandProcessor->Process(OpenShopWithSearchCommand{{"CURRENCY", _definition->id}, 1});
    }

    /// Keeps the balance as it stands until released, when a gain made meanwhile counts up: a wheel that has already
    /// drawn its prize should not give it away while it still turns.
    void Hold(bool held)
    {
        _held = held;
        if (!held && IsActive())
            Show(_currencyService->GetCurrencyAmount(_definition->id));
    }

private:
    void OnCreate() override { _icon->SetSprite(_definition->icon); }
    void OnActivate() override
    {
        Follow(_currencyService->GetReactiveCurrencyAmount(_definition->id),
               [this](std::int64_t amount) { Show(amount); });
    }

    void Show(std::int64_t amount)
    {
        if (_held && _shown)
            return;
        const std::int64_t from = _shown.value_or(amount);
        _shown = amount;
        _tweens->Stop(*this);
        if (amount <= from)
            return _textMesh->SetText(std::to_string(amount));
        _tweens->Run(*this, {.duration = CountSeconds, .delay = CountDelay, .realTime = true},
                     [this, from, amount](float share)
                     {
                         const auto gained = static_cast<double>(amount - from) * share;
                         _textMesh->SetText(std::to_string(from + std::llround(gained)));
                         const float swell = 1 + Swell * std::sin(share * glm::pi<float>());
                         _textMesh->GetRect().flourish = {{swell, 0}, {0, swell}};
                     });
    }

    static constexpr float CountSeconds = 0.8f;
    /// For the screen that gave the reward to make way.
    static constexpr float CountDelay = 0.25f;
    /// Of the amount's size, at the middle of the count.
    static constexpr float Swell = 0.25f;

    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _textMesh;
    Engine::Asset<CurrencyDefinition> _definition;
    ICurrencyService* _currencyService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    Engine::Tweens* _tweens = nullptr;
    /// What the text shows, or will once its count is done.
    std::optional<std::int64_t> _shown;
    bool _held = false;
};

} // namespace Korvane
