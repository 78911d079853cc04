#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/Shop/Commands/ShopCommands.h"

namespace Korvane
{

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
    void Construct(ICurrencyService& currencyService, ICommandProcessor& commandProcessor)
    {
        _currencyService = &currencyService;
        _commandProcessor = &commandProcessor;
    }

    void OnAddButtonClicked()
    {
        _commandProcessor->Process(OpenShopWithSearchCommand{{"CURRENCY", _definition->id}, 1});
    }

private:
    void OnCreate() override { _icon->SetSprite(_definition->icon); }
    void OnActivate() override
    {
        Follow(_currencyService->GetReactiveCurrencyAmount(_definition->id),
               [this](std::int64_t amount) { _textMesh->SetText(std::to_string(amount)); });
    }

    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _textMesh;
    Engine::Asset<CurrencyDefinition> _definition;
    ICurrencyService* _currencyService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
};

} // namespace Korvane
